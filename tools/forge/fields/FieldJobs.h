#pragma once

#include "forge/frame/Job.h"

namespace forge {

/// The battlefields, their machines, and the pictures that are drawn from them.
void AddFieldJobs(Plan& plan);

}  // namespace forge
