#pragma once

#include "game/enemies/ZombiesResourcesPool.h"

namespace game {

/// Fills the enemy pool while the loading screen is up.
class Resource final : public engine::Component {
 private:
  void Created() override { ZombiesResourcesPool::Get().Buffer(); }
};

}  // namespace game
