#pragma once

#include "forge/frame/Job.h"

namespace forge {

/// The enemies' models, clips, weapons, templates and effect textures, and the crow.
void AddCreatureJobs(Plan& plan);

}  // namespace forge
