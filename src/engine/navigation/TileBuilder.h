#pragma once

#include <vector>

#include "engine/core/Math.h"

class dtNavMesh;
struct rcCompactHeightfield;
struct rcConfig;
struct rcPolyMesh;
struct rcPolyMeshDetail;

namespace engine {

class NavSurface;

/// Has Recast turn triangles into walkable polygons, a square at a time. Small polygons follow uneven ground
/// far more quickly and closely than one great one.
class TileBuilder {
 public:
  /// Both arguments must outlast it.
  TileBuilder(const NavSurface& settings, const std::vector<Vec3>& corners);

  /// The lowest corner of the first tile.
  Vec3 Origin() const;
  float TileSize() const;
  /// Adds the tile to the mesh, unless nothing in it is walkable.
  void Build(int x, int z, dtNavMesh& mesh) const;

 private:
  rcConfig Configure(int x, int z) const;
  /// Finds the cells that an agent fits on. False when no triangle reaches into the tile.
  bool Survey(const rcConfig& config, rcCompactHeightfield& ground) const;
  void Store(int x, int z, const rcPolyMesh& polygons, const rcPolyMeshDetail& heights,
             dtNavMesh& mesh) const;

  const NavSurface& settings_;
  const std::vector<Vec3>& corners_;
  /// For each triangle, whether it is level enough, in Recast's terms.
  std::vector<unsigned char> areas_;
};

}  // namespace engine
