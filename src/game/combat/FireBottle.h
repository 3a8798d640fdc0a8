#pragma once

#include "game/combat/Prop.h"

namespace game {

/// A gas bottle on the battlefield: shot, it burns for a while and bursts. Its template sets its `Damage`.
class FireBottle final : public Prop {
 public:
  /// Only the first hit counts.
  void BeHit(float damage, const engine::Ref<engine::ParticleSystem>& par,
             const engine::Ref<engine::ParticleSystem>& fire);

 private:
  engine::Routine Burn(engine::Ref<engine::ParticleSystem> firePar);

  float hp = 1;
  bool HaveBoom = false;
};

}  // namespace game
