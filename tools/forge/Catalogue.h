#pragma once

#include "forge/frame/Job.h"

namespace forge {

/// Adds every job that the game's content needs.
void AddAllJobs(Plan& plan);

}  // namespace forge
