#pragma once

#include "game/combat/Prop.h"
#include "game/data/records/SkillData.h"

namespace game {

/// An item that goes off, once, at the first thing it meets. In the hand its body and its collider are
/// disabled, and it is scaled down from its size in the world.
class Throwable : public Prop {
 public:
  /// It leaves the hand and becomes a thing of the world, which will show `particle`.
  void Boom(const engine::Ref<engine::ParticleSystem>& particle);

 protected:
  /// A skill's figures at the player's level.
  struct Strength {
    explicit Strength(SkillType skill);

    float damage, length, interval;
  };

  void Detonate();
  /// Stays where it has landed.
  void Stick();

  bool HaveBoom = false;

 private:
  void ContactEntered(const engine::Contact& /*contact*/) override { Detonate(); }
  void TriggerEntered(const engine::Contact& /*contact*/) override { Detonate(); }

  virtual void GoOff() = 0;
};

}  // namespace game
