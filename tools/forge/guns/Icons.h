#pragma once

#include "forge/frame/Job.h"

namespace forge::guns {

/// "Prefabs/WeaponIcon/<id>": each baked gun from the side, without the hands.
Outputs DrawIcons(const std::filesystem::path& resources);

}  // namespace forge::guns
