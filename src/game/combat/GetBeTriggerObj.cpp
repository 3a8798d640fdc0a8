/*
 * Slows the enemies that enter the trigger and remembers them, so leaving and coming back does not
 * slow them again.
 */
#include "game/combat/GetBeTriggerObj.h"

#include "engine/physics/Physics.h"

namespace game {

void GetBeTriggerObj::Open(float length) {
  // Set before showing, since a contact reads it.
  Length = length;
  engine::Show(this);
}

void GetBeTriggerObj::TriggerEntered(const engine::Contact& contact) {
  const Transform getObj = contact.other->Owner();
  if (!CompareThisTag(getObj->Tag())) return;
  if (std::count(haveBeSlowDownZom.begin(), haveBeSlowDownZom.end(), getObj)) return;
  haveBeSlowDownZom.push_back(getObj);
  ReduceMoveSpeed(getObj, Length);
}

}  // namespace game
