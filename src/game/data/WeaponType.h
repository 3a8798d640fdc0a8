#pragma once

#include "engine/core/NamedEnum.h"

namespace game {

/// The guns; a member's value is the gun id.
NAMED_ENUM(WeaponType, Pistol = 1, Rifle, Shotgun, Submachine, Sniper, Machinegun, AK47, M10, SCAR, Kar98K,
           FNF2000, M9, MG34, AUG, AR15, XM8, G36, G362, M134, M3S90, M870, RPG7, Flame, M3S90PRO, M4A1PRO,
           AK47PRO, AWMPRO);

inline constexpr int kGunCount = 27;

}  // namespace game
