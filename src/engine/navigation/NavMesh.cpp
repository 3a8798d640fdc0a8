/*
 * Builds a Detour mesh tile by tile and answers searches on it. Nearest turns a point into the
 * Place that Path needs at either end. Path searches write to nodes inside the shared query_, so
 * they must not run at the same time on several threads.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/core/Errors.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/TileBuilder.h"

namespace engine {
namespace {

// Detour's usual 32-bit references need 10 bits for a salt. Tiles take 12 and polygons 10, so
// neither limit can double.
constexpr int kMostTiles = 4096;
constexpr int kMostPolygonsInTile = 1024;
constexpr int kSearchNodes = 8192;
/// A search costs by its area and mostly ends close by, so it begins this small and widens.
constexpr float kFirstReach = 16;
constexpr float kWidening = 4;
constexpr float kFarthestReach = 10000;

}  // namespace

NavMesh::NavMesh(const NavSurface& settings, const std::vector<Vec3>& corners)
    : mesh_(std::make_unique<dtNavMesh>()), query_(std::make_unique<dtNavMeshQuery>()) {
  const TileBuilder builder(settings, corners);
  // Rounded up, so a part of a tile at the edge gets a whole one.
  const Vec2 tiles = glm::ceil(Vec2(settings.size.x, settings.size.z) / builder.TileSize());
  const Vec3 origin = builder.Origin();
  const dtNavMeshParams layout{{origin.x, origin.y, origin.z},
                               builder.TileSize(),
                               builder.TileSize(),
                               kMostTiles,
                               kMostPolygonsInTile};
  const bool fits = tiles.x > 0 && tiles.y > 0 && tiles.x * tiles.y <= kMostTiles;
  if (!fits || dtStatusFailed(mesh_->init(&layout))) {
    throw ContentError("a NavSurface needs a positive size, and a cellSize that is not too small for it");
  }
  for (int z = 0; z < tiles.y; ++z) {
    for (int x = 0; x < tiles.x; ++x) builder.Build(x, z, *mesh_);
  }
  query_->init(mesh_.get(), kSearchNodes);
}

NavMesh::~NavMesh() = default;

const dtQueryFilter& NavMesh::Filter() {
  static const dtQueryFilter kAll;
  return kAll;
}

std::optional<NavMesh::Place> NavMesh::Nearest(Vec3 point, float reach) const {
  reach = std::min(reach, kFarthestReach);
  // A reach of 100 tries 16, 64 and then 100.
  for (float range = kFirstReach;; range *= kWidening) {
    const Vec3 box(std::min(range, reach));
    Place place{};
    query_->findNearestPoly(&point.x, &box.x, &Filter(), &place.polygon, &place.point.x);
    // A hit in the box's corner may lie farther off than a point just outside a face, so it counts
    // only within the radius.
    if (place.polygon != 0 && glm::distance(place.point, point) <= box.x) return place;
    if (range >= reach) return {};
  }
}

// Empty on failure. If the goal is out of reach, the path leads to the nearest polygon found, so
// its end need not be the goal's.
std::vector<NavMesh::Polygon> NavMesh::Path(const Place& from, const Place& to) const {
  std::vector<Polygon> path(kLongestPath);
  int count = 0;
  query_->findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &Filter(), path.data(), &count,
                   kLongestPath);
  path.resize(count);
  return path;
}

}  // namespace engine
