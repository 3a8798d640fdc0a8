#pragma once

#include <vector>

#include "game/data/SaveData.h"
#include "game/data/SkillType.h"

namespace game {

/// The ids of the player's skills: first those with a level, then those held only as cards.
inline std::vector<int> OwnedSkills() {
  std::vector<int> levelled, carded;
  for (int id = 1; id <= kSkillCount; ++id) {
    if (Save().SkillLevelList.at(id - 1) != 0) {
      levelled.push_back(id);
    } else if (Save().SkillCardNumList.at(id - 1) != 0) {
      carded.push_back(id);
    }
  }
  levelled.insert(levelled.end(), carded.begin(), carded.end());
  return levelled;
}

}  // namespace game
