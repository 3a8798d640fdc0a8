#pragma once

#include "game/enemies/ZombiesBasic.h"

namespace game {

/// On each of an enemy's hit colliders; it leads back to the enemy.
class ColliderTriggle final : public engine::Component {
 public:
  engine::Ref<ZombiesBasic> GetReHit();

 private:
  void Started() override;

  engine::Ref<ZombiesBasic> zombiesBasic;
};

}  // namespace game
