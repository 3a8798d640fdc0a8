#pragma once

#include "forge/frame/Job.h"

namespace forge::creatures {

/// The player's avatars, drawn from the baked enemies in `resources`.
Outputs Portraits(const std::filesystem::path& resources);

}  // namespace forge::creatures
