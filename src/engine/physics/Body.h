#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Moves its object, with the collider on it, by forces and contacts. Moving the object moves the body, and
/// fast bodies do not pass through thin scenery. Public members are template fields.
class Body final : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  /// Acts during the next physics step; forces add up until then.
  void AddForce(Vec3 force);
  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);

  float mass = 1;
  /// The share of its speed that it loses in a second.
  float drag = 0;
  /// Downwards, in units per second squared.
  float gravity = 9.81f;
  /// Moved only by its object.
  bool kinematic = false;
  /// The body leaves the object's rotation alone.
  bool freezeRotation = false;
};

}  // namespace engine
