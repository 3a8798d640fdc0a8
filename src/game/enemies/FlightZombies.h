#pragma once

#include "game/enemies/Zombies.h"

namespace game {

/// Flies laps over the flight path, and once a lap shoots at the fort or dives onto it.
class FlightZombies final : public Zombies {
 public:
  void Fields(engine::FieldVisitor& field) override;

  engine::Ref<engine::ParticleSystem> DieParticleSystem;
  engine::Ref<engine::SkinnedMeshRenderer> SkinnedMeshRenderer;

 private:
  void Info(int id) override;
  void OnUpdate() override;
  void DieDispose() override;
  /// Nothing stuns or slows a flyer, and it casts no shadow.
  void StopAniOrWaitMinusSpeed(GameEnum::AniSpeedType, float) override {}
  void SetshadowTexture(bool, float) override {}

  engine::Routine Fly();
  engine::Routine MoveFligth(engine::Ref<engine::Object> waypoint);
  engine::Routine Dive();
  void Attack();
  void HurtFort();

  /// How sluggishly it turns, in seconds.
  float SpeedTime = 0;
};

}  // namespace game
