#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

class NavSurface;

/// The walkable polygons, and Detour's searches over them.
class NavMesh {
 public:
  using Polygon = unsigned;
  static constexpr int kLongestPath = 256;

  struct Place {
    Polygon polygon;
    Vec3 point;
  };

  /// From triangles in the world, three corners each. Throws a ContentError when the settings are unusable.
  NavMesh(const NavSurface& settings, const std::vector<Vec3>& corners);
  ~NavMesh();

  std::optional<Place> Nearest(Vec3 point, float reach) const;
  /// The polygons on the way to `to`, or to the nearest one that can be reached.
  std::vector<Polygon> Path(const Place& from, const Place& to) const;

  dtNavMeshQuery& Query() const { return *query_; }
  /// Lets every polygon pass.
  static const dtQueryFilter& Filter();

 private:
  std::unique_ptr<dtNavMesh> mesh_;
  std::unique_ptr<dtNavMeshQuery> query_;
};

}  // namespace engine
