#pragma once

#include "engine/particles/ParticleSystem.h"
#include "game/core/MonoSingleton.h"

namespace game {

/// The falling star that announces a summoned enemy. It serves one birth at a time.
class CreateParticleManager final : public MonoSingleton<CreateParticleManager> {
 public:
  void Fields(engine::FieldVisitor& field) override;

  /// Call it only while it is not occupied.
  void FlyToTheTarget(engine::Vec3 pos);

  bool IsOccupy = false;
  /// The waiting enemy may appear; that enemy clears it.
  bool NeedBorn = false;

 private:
  /// It ends with its battle, so that the next one finds its own, and finds it free.
  void Created() override {}

  void SetBoomPorp(engine::Vec3 pos);
  engine::Routine waitToBorn();

  engine::Ref<engine::ParticleSystem> Fly_Particle;
  engine::Ref<engine::ParticleSystem> Boom_Particle;
  engine::Ref<engine::Object> StartPos;
};

}  // namespace game
