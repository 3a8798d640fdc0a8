#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Walks its object over the NavSurface, upright and facing the way it goes, round other running agents.
/// Enabling it, or moving the object, puts it on the nearest walkable point; disabling it forgets the
/// destination. Public members are template fields, in world units, and may be changed at any time.
class NavAgent final : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  /// Does nothing while the agent is not running.
  void SetDestination(Vec3 point);
  void ResetPath();
  bool HasPath() const;
  Vec3 Velocity() const;

  /// At 0 it stands, and is not pushed.
  float speed = 20;
  float acceleration = 600;
  /// Degrees a second.
  float angularSpeed = 120;
  float stoppingDistance = 0;
  float radius = 7;
};

}  // namespace engine
