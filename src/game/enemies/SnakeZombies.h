#pragma once

#include <optional>

#include "game/enemies/AloofBoss.h"

namespace game {

/// Stays underground until an emergence slot is free, breaks out there and never moves.
class SnakeZombies final : public AloofBoss {
 private:
  void ComputeBornState() override;
  void Plot() override;
  void OnUpdate() override;
  void RunMove() override;
  void DieDispose() override;

  engine::Routine waitToSetPos();
  void Emerge();

  /// Since it broke out, counting one physics step for each tick.
  float bornTime = 0;
  /// Its emergence slot.
  std::optional<int> index;
};

}  // namespace game
