#pragma once

#include "game/enemies/AloofBoss.h"

namespace game {

/// The boss whose attack calls up more enemies.
class SummonZombies final : public AloofBoss {
 private:
  /// A slow stuns it too.
  void ServeHindrance() override { Sleep(); }
  void RunMove() override;
};

}  // namespace game
