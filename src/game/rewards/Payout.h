#pragma once

#include "game/data/TableEnums.h"

namespace game {

/// Adds money or gold (`kMoneyKind`, `kGoldKind`), refreshes its counter and has the lobby play its fly-in.
void PayWithFlyIn(int kind, int amount);

/// The level of a box reward; 0 for any other.
int BoxLevelOf(RewardType type);

}  // namespace game
