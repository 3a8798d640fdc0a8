#pragma once

#include "game/combat/Throwable.h"

namespace game {

/// Sets the ground alight where it lands.
class FireBomb final : public Throwable {
 private:
  void GoOff() override;
  engine::Routine waitToFire(float Cd);
};

}  // namespace game
