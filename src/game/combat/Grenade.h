#pragma once

#include "game/combat/Throwable.h"

namespace game {

/// A hand grenade, or the round of a grenade launcher.
class Grenade final : public Throwable {
 public:
  /// A damage `d` other than 0 makes it a launcher's round, which also has a fuse.
  void Boom(const engine::Ref<engine::ParticleSystem>& particle, float d);

 private:
  void GoOff() override;
  engine::Routine BurnFuse();

  float damage = 0;
};

}  // namespace game
