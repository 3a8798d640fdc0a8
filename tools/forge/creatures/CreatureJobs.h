#pragma once

#include "forge/frame/Job.h"

namespace forge {

/// The enemies' models, clips, weapons, templates and effect textures, the crow, and the avatars.
void AddCreatureJobs(Plan& plan);

}  // namespace forge
