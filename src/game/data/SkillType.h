#pragma once

#include "engine/core/NamedEnum.h"

namespace game {

/// The skills; a member's value is the skill id.
NAMED_ENUM(SkillType, Invincible = 1, Blood, BulletTime, DoubleMoney, BulletInfinite, DoubleFire, Grenade,
           AirSupport, FlashBomb, FireBomb, SmokeBomb);

inline constexpr int kSkillCount = 11;

}  // namespace game
