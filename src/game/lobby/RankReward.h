#pragma once

#include <algorithm>

#include "game/data/SaveData.h"

namespace game {

/// The rank list pays once the fight power has grown by ten since it last did.
inline bool IsRankRewardDue() {
  return static_cast<double>(Save().FightPower) - Save().LastAddRankPower >= 10;
}

/// The military emblem of a rank: 0 is the finest, and 9 also stands for no rank at all.
inline int EmblemOf(int rank) { return rank == 0 ? 9 : std::clamp(rank / 10000, 0, 9); }

}  // namespace game
