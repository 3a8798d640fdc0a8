#pragma once

#include "forge/frame/Job.h"

namespace forge {

/// Every effect and music track: the job "sound/<name>" makes "Audio/<name>.wav".
void AddSoundJobs(Plan& plan);

}  // namespace forge
