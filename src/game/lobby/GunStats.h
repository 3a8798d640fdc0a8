#pragma once

#include <array>
#include <string>

#include "game/data/records/GunData.h"

namespace game {

/// One of a gun's figures as the menus show it.
struct GunStat {
  float value;
  /// How full its bar is.
  float share;
  std::string text;
};

/// Power, magazine, rate of fire and reload at this upgrade level; the order of PropSpriteType.
std::array<GunStat, 4> StatsOf(const GunData& gun, int level);

/// What strengthening adds to the shown power, such as "+6.0"; empty for a gun that has none.
std::string StrengthBonusText(const GunStat& power, int strengthenLevel);

}  // namespace game
