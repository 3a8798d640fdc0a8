#pragma once

#include "game/enemies/ColliderTriggle.h"

namespace game {

/// The enemy that a collider belongs to; empty for scenery, and for a collider that is gone.
inline engine::Ref<ZombiesBasic> EnemyBehind(const engine::AnyObject& collider) {
  const engine::Ref<ColliderTriggle> link = collider ? collider->Get<ColliderTriggle>() : nullptr;
  return link ? link->GetReHit() : nullptr;
}

}  // namespace game
