#pragma once

#include "game/combat/Throwable.h"

namespace game {

/// Stuns the enemies round it, and dazzles the player.
class FlashBomb final : public Throwable {
 private:
  void GoOff() override;
};

}  // namespace game
