#pragma once

#include "forge/frame/Job.h"

namespace forge {

/// The guns' models, templates and icons, and the models of what is thrown, launched and picked up.
void AddGunJobs(Plan& plan);

}  // namespace forge
