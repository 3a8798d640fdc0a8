#pragma once

#include <memory>

#include "engine/core/Math.h"

class dtPathCorridor;

namespace engine {

class NavMesh;

/// A point or motion as seen from above: its x and z.
inline Vec2 Flat(Vec3 v) { return {v.x, v.z}; }

/// One agent's footing on the mesh, and its way from there.
class Route {
 public:
  Route();
  ~Route();

  /// Stands on the nearest walkable point, with nowhere to go; or on none, when there is none close by.
  void Place(std::shared_ptr<const NavMesh> mesh, Vec3 point);
  const std::shared_ptr<const NavMesh>& Mesh() const { return mesh_; }
  /// All that follows needs this.
  bool IsPlaced() const { return placed_; }

  /// Plans the way to the point, or to as near as it can get.
  void Plan(Vec3 destination);
  /// Slides along the edges of the walkable ground.
  void Move(Vec2 by);

  Vec3 Position() const;
  Vec3 End() const;
  /// The next corner of the way, or its end.
  Vec3 Waypoint();

 private:
  /// Takes the straight way to a point further on, if that is clear.
  void CutAcross(Vec3 point);

  std::shared_ptr<const NavMesh> mesh_;
  std::unique_ptr<dtPathCorridor> corridor_;
  bool placed_ = false;
  float walkedSinceShortcut_ = 0;
};

}  // namespace engine
