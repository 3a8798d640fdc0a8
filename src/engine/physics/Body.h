#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Contacts;

/// Moves its object, with the collider on it, by forces and contacts. Moving the object moves the body, and
/// fast bodies do not pass through thin scenery. It neither bounces nor pushes what it meets. Public members
/// are template fields.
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

 private:
  friend class Physics;

  static const std::vector<Body*>& Running();

  void Enabled() override;
  void Disabled() override;

  void Step(float seconds, const Contacts& contacts);
  void Travel(float seconds, const Contacts& contacts);
  /// Loses the speed that leads into a surface, and some more to friction, and rolls along it.
  void Strike(Vec3 normal, float radius);

  Vec3 velocity_;
  Vec3 force_;
  /// Along its axis, in radians a second.
  Vec3 spin_;
};

}  // namespace engine
