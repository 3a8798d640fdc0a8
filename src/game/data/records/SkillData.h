#pragma once

#include "game/data/DataModel.h"
#include "game/data/SkillType.h"

namespace game {

/// One skill, with each figure at level 0 and at the last level.
struct SkillData : DataModel {
  int ID = 0;
  std::string Name;
  float CD = 0;
  float Length = 0;
  float IntervalTime = 0;
  float Hurt = 0;
  game::SkillType SkillType{};
  float FinalCD = 0;
  float FinalLength = 0;
  float FinalTime = 0;
  float FinalHurt = 0;
  int Price = 0;
  int Star = 0;

  float CooldownAt(int level) const { return AtLevel(CD, FinalCD, level); }
  float LengthAt(int level) const { return AtLevel(Length, FinalLength, level); }
  float IntervalAt(int level) const { return AtLevel(IntervalTime, FinalTime, level); }
  float HurtAt(int level) const { return AtLevel(Hurt, FinalHurt, level); }

  /// The level rule: from `base` to `final` in ten even steps.
  static float AtLevel(float base, float final, int level) {
    return base + (final - base) / 10 * static_cast<float>(level);
  }

  void Columns(auto& column) {
    VISIT_FIELDS(column, ID, Name, CD, Length, IntervalTime, Hurt, SkillType, FinalCD, FinalLength, FinalTime,
                 FinalHurt, Price, Star);
  }
};

}  // namespace game
