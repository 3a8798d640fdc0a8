#pragma once

#include <algorithm>

#include "game/data/Lookups.h"
#include "game/data/SaveData.h"

namespace game {

/// The campaign's difficulty follows the player's fortunes only after its first stages.
inline bool DoesCampaignAdapt() {
  constexpr int kSteadyStages = 30;
  return Save().wave > kSteadyStages;
}

inline void RaiseDifficulty(float& factor) {
  const DiffData& diffData = *DiffDataManager::GetDiffInfo(1);
  factor = std::min(factor + diffData.Add, diffData.ALimit);
}

inline void LowerDifficulty(float& factor) {
  const DiffData& diffData = *DiffDataManager::GetDiffInfo(1);
  factor = std::max(factor - diffData.Reduce, diffData.RLimit);
}

}  // namespace game
