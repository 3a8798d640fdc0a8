#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace game {

/// One of a decorative flock. Any collider near it counts as a neighbour. Public members are template fields.
class CrowAI final : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& field) override;

  engine::Ref<engine::Object> targetTranform;
  /// How hard it steers for the target.
  float speed = 3;
  /// The longest delay before its wings start.
  float animRandom = 2;
  engine::Vec3 velocity{0, 0, 1};
  /// Its mass.
  float m = 1;
  float separationWeight = 1;
  float separationDistance = 3;
  float alignmentWeight = 1;
  float alignmentDistance = 6;
  float conhesionWeight = 1;
  float chechInterval = 0.2f;

 private:
  void Started() override;
  void Frame() override;

  engine::Routine TakeWing();
  void CalcForce();
  engine::Vec3 Separation() const;
  /// Alignment and cohesion.
  engine::Vec3 Flocking() const;
  std::vector<engine::Ref<engine::Object>> Neighbours(float radius) const;

  /// Its preferred heading.
  engine::Vec3 startVector3;
  engine::Vec3 sumForce;
};

}  // namespace game
