#pragma once

#include "engine/core/NamedEnum.h"

namespace game {

/// Melee or ranged.
NAMED_ENUM(AttackType, Near, Long);
/// The strength groups that waves are drawn from; `One` is never drawn.
NAMED_ENUM(ZombiesLevel, A = 1, B, C, D, E, F, One);
/// An enemy's special ability; `One` means none.
NAMED_ENUM(SpecialEnemy, One = 1100001, Destruction, Dash, Invincible, Cure, Resurgence, Crawl, Summon,
           Fission, PenHuo, Snake);
NAMED_ENUM(RewardType, Gold = 1, Money, Box2, Box3, Box1, Card1, Card2);
/// The identifiers run on to 700048; a table gives those without a name as numbers.
NAMED_ENUM(AttributionEventType, Open = 700000, SetPlayerId, StageStart, StageEnd, Ad, DeepLink);

namespace GameEnum {
NAMED_ENUM(Boos_Critters, Boss, Critters);
NAMED_ENUM(Flight_Walk, Flight, Walk);
/// An enemy's logical state; `One` means none.
NAMED_ENUM(ZombieState, Plot, Idel, Run, Attack, die, Walk, Hit, Shout, SkillStop, SkillMiuns, blowUp,
           Headshot, Invincible, Cure, Resurgence, Crawl, Arrive, Summon, PenHuo, One, Born);
}  // namespace GameEnum

}  // namespace game
