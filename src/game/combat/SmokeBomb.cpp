/*
 * Sticks where it lands, opens its trigger child for the skill's length, then stops the particles
 * and hides both objects.
 */
#include "game/combat/SmokeBomb.h"

#include "game/combat/GetBeTriggerObj.h"

namespace game {

engine::Routine SmokeBomb::Billow() {
  Stick();
  Length = Strength(SkillType::SmokeBomb).length;
  const Transform rangeObj = Owner().Child(0);
  rangeObj->Get<GetBeTriggerObj>()->Open(Length);
  Blast(DBMusic::Cold);
  co_await engine::Seconds(Length);
  engine::Hide(rangeObj);
  BoomParticle->Stop();
  engine::Hide(this);
}

}  // namespace game
