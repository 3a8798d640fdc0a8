/*
 * Turns world triangles into Detour tiles, one Build call for each square. The constructor marks
 * which triangles are level enough; Build then takes its measures from Configure, has Survey find
 * the usable cells, traces those into outlines and polygons, and leaves Store to add the result to
 * the mesh. A tile with nothing walkable is skipped without error, while a failing library step
 * throws through Require. The triangle list and settings are only referenced, so they must stay
 * alive and unchanged between calls.
 */
#include "engine/navigation/TileBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <memory>

#include "engine/core/Errors.h"
#include "engine/navigation/NavSurface.h"

namespace engine {
namespace {

constexpr int kTileCells = 64;
constexpr float kFinestLevel = 0.25f;
constexpr float kOutlineErrorCells = 1.3f;
// At a cellSize of 4 this is a patch of 32 by 32 units. Smaller ones are dropped, unless they
// touch the tile's border and may go on beyond it.
constexpr int kSmallestIslandCells = 64;
constexpr float kHeightSampleCells = 6;
constexpr float kHeightError = 1;
/// Recast rounds heights up and then adds a level, which would leave feet in the air.
constexpr float kLiftLevels = 1.5f;

template <class T>
std::unique_ptr<T, void (*)(T*)> Owned(T* made, void (*release)(T*)) {
  return {made, release};
}

void Require(bool worked) {
  if (!worked) throw ContentError("the NavSurface's scenery is too intricate; try a larger cellSize");
}

}  // namespace

TileBuilder::TileBuilder(const NavSurface& settings, const std::vector<Vec3>& corners)
    : settings_(settings), corners_(corners) {
  // The upright part of a unit normal is the cosine of the slope, so a maxSlope of 40 asks for at
  // least about 0.766. Its absolute value is compared, which makes the winding of the corners
  // irrelevant.
  const float leastRise = std::cos(glm::radians(settings.maxSlope));
  for (size_t i = 0; i + 2 < corners.size(); i += 3) {
    const Vec3 normal = Normalized(glm::cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]));
    areas_.push_back(std::abs(normal.y) >= leastRise ? RC_WALKABLE_AREA : RC_NULL_AREA);
  }
}

Vec3 TileBuilder::Origin() const { return settings_.center - settings_.size / 2.f; }

float TileBuilder::TileSize() const { return kTileCells * settings_.cellSize; }

void TileBuilder::Build(int x, int z, dtNavMesh& mesh) const {
  const rcConfig config = Configure(x, z);
  const auto ground = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  if (!Survey(config, *ground)) return;

  rcContext quiet(false);
  const auto outlines = Owned(rcAllocContourSet(), rcFreeContourSet);
  const auto polygons = Owned(rcAllocPolyMesh(), rcFreePolyMesh);
  const auto heights = Owned(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
  Require(rcBuildLayerRegions(&quiet, *ground, config.borderSize, kSmallestIslandCells));
  Require(rcBuildContours(&quiet, *ground, kOutlineErrorCells, 0, *outlines));
  if (outlines->nconts == 0) return;
  Require(rcBuildPolyMesh(&quiet, *outlines, DT_VERTS_PER_POLYGON, *polygons));
  if (polygons->npolys == 0) return;
  Require(rcBuildPolyMeshDetail(&quiet, *polygons, *ground, kHeightSampleCells * config.cs, kHeightError,
                                *heights));
  Store(x, z, *polygons, *heights, mesh);
}

rcConfig TileBuilder::Configure(int x, int z) const {
  rcConfig config{};
  config.cs = settings_.cellSize;
  // Recast counts at most 8191 levels. A height of 400 would allow levels of about 0.05, so 0.25
  // is used; above some 2048 units the levels grow coarser.
  config.ch = std::max(kFinestLevel, settings_.size.y / RC_SPAN_MAX_HEIGHT);
  // Height and radius round up and the climb rounds down, so that rounding never favours the
  // agent. With the default settings these come to 180, 40 and 2.
  config.walkableHeight = static_cast<int>(std::ceil(settings_.agentHeight / config.ch));
  config.walkableClimb = static_cast<int>(settings_.stepHeight / config.ch);
  config.walkableRadius = static_cast<int>(std::ceil(settings_.agentRadius / config.cs));
  // A tile looks a little beyond its edges, to keep clear of what stands there and to match its neighbours.
  config.borderSize = config.walkableRadius + 3;
  // A radius of 2 cells gives a border of 5 and a grid 74 cells wide, which starts 20 units before
  // the tile at a cellSize of 4.
  config.width = config.height = kTileCells + 2 * config.borderSize;
  const Vec3 low = Origin() + Vec3(x, 0, z) * TileSize() - Vec3(1, 0, 1) * (config.borderSize * config.cs);
  const Vec3 high = low + Vec3(config.width * config.cs, settings_.size.y, config.height * config.cs);
  rcVcopy(config.bmin, &low.x);
  rcVcopy(config.bmax, &high.x);
  return config;
}

bool TileBuilder::Survey(const rcConfig& config, rcCompactHeightfield& ground) const {
  if (areas_.empty()) return false;
  rcContext quiet(false);
  const auto solid = Owned(rcAllocHeightfield(), rcFreeHeightField);
  Require(rcCreateHeightfield(&quiet, *solid, config.width, config.height, config.bmin, config.bmax,
                              config.cs, config.ch));
  Require(rcRasterizeTriangles(&quiet, &corners_[0].x, areas_.data(), static_cast<int>(areas_.size()), *solid,
                               config.walkableClimb));
  rcFilterLowHangingWalkableObstacles(&quiet, config.walkableClimb, *solid);
  // This has to follow the filter above, which can make the tops of low obstacles walkable; those
  // without headroom are taken out again here.
  rcFilterWalkableLowHeightSpans(&quiet, config.walkableHeight, *solid);
  if (rcGetHeightFieldSpanCount(&quiet, *solid) == 0) return false;
  Require(rcBuildCompactHeightfield(&quiet, config.walkableHeight, config.walkableClimb, *solid, ground));
  Require(rcErodeWalkableArea(&quiet, config.walkableRadius, ground));

  // The last tiles reach beyond the part of the world that is wanted.
  for (const int axis : {0, 2}) {
    // Cut after the erosion, so that the agent's radius is not taken off this edge as well.
    Vec3 beyond(config.bmin[0], config.bmin[1], config.bmin[2]);
    beyond[axis] = (Origin() + settings_.size)[axis];
    if (beyond[axis] < config.bmax[axis]) rcMarkBoxArea(&quiet, &beyond.x, config.bmax, RC_NULL_AREA, ground);
  }
  return true;
}

void TileBuilder::Store(int x, int z, const rcPolyMesh& polygons, const rcPolyMeshDetail& heights,
                        dtNavMesh& mesh) const {
  // At a level of 0.25 this is 0.375 units. Detail corners are in world units and are lowered one
  // by one; polygon corners count from bmin, so lowering that in the tile moves them equally.
  const float lift = kLiftLevels * polygons.ch;
  for (int i = 0; i < heights.nverts; ++i) heights.verts[3 * i + 1] -= lift;
  // Detour's filter passes over polygons that have no flag.
  std::fill_n(polygons.flags, polygons.npolys, 1);

  dtNavMeshCreateParams tile{
      .verts = polygons.verts,
      .vertCount = polygons.nverts,
      .polys = polygons.polys,
      .polyFlags = polygons.flags,
      .polyAreas = polygons.areas,
      .polyCount = polygons.npolys,
      .nvp = polygons.nvp,
      .detailMeshes = heights.meshes,
      .detailVerts = heights.verts,
      .detailVertsCount = heights.nverts,
      .detailTris = heights.tris,
      .detailTriCount = heights.ntris,
      .tileX = x,
      .tileY = z,
      .bmin = {polygons.bmin[0], polygons.bmin[1] - lift, polygons.bmin[2]},
      .bmax = {polygons.bmax[0], polygons.bmax[1], polygons.bmax[2]},
      .walkableHeight = settings_.agentHeight,
      .walkableRadius = settings_.agentRadius,
      .walkableClimb = settings_.stepHeight,
      .cs = polygons.cs,
      .ch = polygons.ch,
      .buildBvTree = true,
  };
  unsigned char* data = nullptr;
  int size = 0;
  Require(dtCreateNavMeshData(&tile, &data, &size));
  // Once added, the data belongs to the mesh, which frees it with the tile. After a failure it is
  // still ours and must go before Require throws.
  const bool added = dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr));
  if (!added) dtFree(data);
  Require(added);
}

}  // namespace engine
