#pragma once

#include "game/combat/Prop.h"

namespace game {

/// A rocket's warhead. Its flight decides where it bursts, not its contacts.
class RocketBomb final : public Prop {
 public:
  void Boom(const engine::Ref<engine::ParticleSystem>& particle, float dd);
};

}  // namespace game
