#pragma once

#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class NavMesh;

/// The ground that agents walk on, built when it is created from the solid colliders on and below its object.
/// A scene has one. Public members are template fields, in world units.
class NavSurface final : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  /// The nearest walkable point, if one lies within `reach`.
  std::optional<Vec3> Nearest(Vec3 point, float reach) const;
  /// Whether an agent can walk from one to the other.
  bool Connects(Vec3 from, Vec3 to) const;

  /// The part of the world that is looked at.
  Vec3 center;
  Vec3 size{2000, 400, 2000};
  float cellSize = 4;
  float agentRadius = 8;
  float agentHeight = 45;
  float stepHeight = 10;
  float maxSlope = 40;

 private:
  void Created() override;
  void Enabled() override;
  void Disabled() override;
  void Animate() override;

  /// Shared with the agents' routes, which may outlast it.
  std::shared_ptr<const NavMesh> mesh_;
};

}  // namespace engine
