/*
 * Stuns by the skill's length and dazzles the player without checking the distance between them.
 */
#include "game/combat/FlashBomb.h"

#include "game/combat/CharacterControllerr.h"

namespace game {

void FlashBomb::GoOff() {
  SetStun(Strength(SkillType::FlashBomb).length);
  Blast(DBMusic::FlashBomb);
  CharacterControllerr::Instance()->FlashEffect();
  engine::Hide(this);
}

}  // namespace game
