/*
 * Finds the enemy above this collider once and remembers it, and gives the left foot's collider
 * its own tag and layer.
 */
#include "game/enemies/ColliderTriggle.h"

#include "game/core/Tag.h"

namespace game {

engine::Ref<ZombiesBasic> ColliderTriggle::GetReHit() {
  if (!zombiesBasic) zombiesBasic = Owner().GetAbove<ZombiesBasic>();
  return zombiesBasic;
}

void ColliderTriggle::Started() {
  if (Owner().Name() != "Bip001 L Foot") return;
  Owner().SetTag(Tag::LeftFoot);
  Owner().SetLayer(kFeetLayer);
}

}  // namespace game
