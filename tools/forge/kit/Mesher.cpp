/*
 * Turns a sculpture's distance field into a mesh, and shares a mesh's vertices out among bones.
 * Search walks down an octree to find first cells on the surface; VertexIn gives a cell its vertex
 * and queues it, and AddQuads takes queued cells, spreads to their neighbours and joins the
 * vertices. Samples, vertices and local sculptures are cached by grid position, so cells that
 * share a corner agree on it.
 */
#include "forge/kit/Mesher.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace forge::kit {
namespace {

using Index = glm::ivec3;

// Bits 0, 1 and 2 stand for x, y and z, so corner 5 is (1, 0, 1), and 1 << axis is one step along
// that axis.
Index CornerOffset(int corner) { return {corner & 1, corner >> 1 & 1, corner >> 2}; }

/// Surface nets: a vertex in each cell that the surface crosses, and a quad round each edge that it crosses.
/// The work follows the surface from cell to cell, so empty space costs nothing.
class SurfaceNet {
 public:
  SurfaceNet(const Sculpture& sculpture, float cell)
      : sculpture_(sculpture), extent_(sculpture.Extent().Grown(2.37f * cell)), cell_(cell) {
    // The diagonal is at least as long as any side, so this also keeps each axis within the grid
    // that Search covers.
    if (extent_.IsEmpty() || glm::length(extent_.Size()) / cell > kMostCells) {
      throw std::invalid_argument(
          "a sculpture must have a solid shape added, and a cell that suits its size");
    }
  }

  // Can be called once, as it gives the mesh away.
  Mesh Build() {
    Search({0, 0, 0}, kMostCells);
    while (!pending_.empty()) {
      const Index cell = pending_.back();
      pending_.pop_back();
      AddQuads(cell);
    }
    return std::move(mesh_);
  }

 private:
  static constexpr int kMostCells = 4096;
  static constexpr int kBrickCells = 8;

  // Twenty bits for each axis, which the 4096 cells fit easily. Adding 1 lets a coordinate of -1
  // have a key as well.
  static uint64_t Key(Index at) { return (uint64_t(at.x + 1) << 40) + (uint64_t(at.y + 1) << 20) + at.z + 1; }
  Vec3 Position(Vec3 at) const { return extent_.min + at * cell_; }

  // Asks only the part of the sculpture near the point's brick, which is picked out once and kept.
  // Values stop at 3 cells, the reach asked of Near, so they tell nothing about larger distances.
  float Distance(Vec3 at) {
    const Index brick = Index(at) / kBrickCells;
    const auto [near, isNew] = bricks_.try_emplace(Key(brick));
    if (isNew) {
      near->second =
          sculpture_.Near({Position(brick * kBrickCells), Position((brick + 1) * kBrickCells)}, 3 * cell_);
    }
    return std::min(near->second.Distance(Position(at)), 3 * cell_);
  }

  float Sample(Index at) {
    const auto [sample, isNew] = samples_.try_emplace(Key(at));
    if (isNew) sample->second = Distance(at);
    return sample->second;
  }

  /// Finds some cells of every separate surface; AddQuads reaches the rest.
  void Search(Index from, int size) {
    // `from` is the block's lowest corner, so once it lies past the extent the whole block does.
    if (glm::any(glm::greaterThan(Position(from), extent_.max))) return;
    if (size == 1) {
      if (std::abs(Sample(from)) > cell_) return;
      for (int axis = 0; axis < 3; ++axis) {
        if (Crosses(from, axis)) VertexIn(from);
      }
      return;
    }
    constexpr float kCaution = 1.2f;
    const bool isWorthAsking = size >= 4;
    // A block's corners lie 0.87 of its size from its centre, and the factor leaves some slack
    // beyond that. For size 4, blocks over 4.8 cells away are skipped. It asks the whole
    // sculpture, because Distance stops at 3 cells.
    if (isWorthAsking &&
        std::abs(sculpture_.Distance(Position(Vec3(from) + size / 2.f))) > kCaution * size * cell_)
      return;
    for (int corner = 0; corner < 8; ++corner) Search(from + CornerOffset(corner) * (size / 2), size / 2);
  }

  bool Crosses(Index from, int axis) {
    // Zero counts as outside, here and in SurfacePoint, so they agree on which edges are crossed.
    return (Sample(from) < 0) != (Sample(from + CornerOffset(1 << axis)) < 0);
  }

  uint32_t VertexIn(Index cell) {
    // The number is the vertex's index, taken before it is added. A cell is queued only when new,
    // so the spreading ends.
    const auto [vertex, isNew] = vertices_.try_emplace(Key(cell), mesh_.vertices.size());
    if (isNew) {
      mesh_.vertices.push_back({Position(SurfacePoint(cell))});
      pending_.push_back(cell);
    }
    return vertex->second;
  }

  /// The mean of the edges' crossings lies inside a curved surface, so it is then moved out onto it.
  Vec3 SurfacePoint(Index cell) {
    std::array<float, 8> values;
    for (int corner = 0; corner < 8; ++corner) values[corner] = Sample(cell + CornerOffset(corner));
    Vec3 sum(0), slope(0);
    float crossings = 0;
    for (int corner = 0; corner < 8; ++corner) {
      // Adds up to the average rise across the cell along each axis.
      slope += (Vec3(CornerOffset(corner)) - 0.5f) * (values[corner] / 2);
      // Where the bit is already set, both ends are the same corner and the edge is skipped, so
      // the twelve edges count once each.
      for (const int step : {1, 2, 4}) {
        const float from = values[corner], to = values[corner | step];
        if ((from < 0) == (to < 0)) continue;
        // Takes the value as linear along the edge: from -1 to 3 it crosses at -1 / -4 = 0.25.
        sum += Vec3(CornerOffset(corner)) + Vec3(CornerOffset(step)) * (from / (from - to));
        ++crossings;
      }
    }
    const Vec3 mean = Vec3(cell) + sum / crossings;
    // The limit keeps a vertex near its cell where the distance is inexact.
    return mean - Normalized(slope / cell_) * glm::clamp(Distance(mean) / cell_, -0.4f, 0.4f);
  }

  void AddQuads(Index cell) {
    for (int axis = 0; axis < 3; ++axis) {
      const Index u = CornerOffset(1 << (axis + 1) % 3), v = CornerOffset(1 << (axis + 2) % 3);
      // These three and the cell's own corner start its four edges along the axis. A crossed one
      // makes its own cell a new stop, which later draws that edge's quad.
      for (const Index& beyond : {cell + u, cell + v, cell + u + v}) {
        if (Crosses(beyond, axis)) VertexIn(beyond);
      }
      if (!Crosses(cell, axis)) continue;
      // The four cells round the edge. Only the cell where the edge starts draws it, so no quad
      // comes twice.
      uint32_t a = VertexIn(cell - u - v), b = VertexIn(cell - v), c = VertexIn(cell), d = VertexIn(cell - u);
      // As listed, the quad faces along the axis, which is outwards when the edge starts inside;
      // otherwise it is turned over.
      if (Sample(cell) >= 0) std::swap(b, d);
      mesh_.indices.insert(mesh_.indices.end(), {a, b, c, a, c, d});
    }
  }

  const Sculpture& sculpture_;
  const Bounds extent_;
  const float cell_;
  std::unordered_map<uint64_t, Sculpture> bricks_;
  std::unordered_map<uint64_t, float> samples_;
  std::unordered_map<uint64_t, uint32_t> vertices_;
  std::vector<Index> pending_;
  Mesh mesh_;
};

}  // namespace

Mesh Polygonise(const Sculpture& sculpture, float cell) { return SurfaceNet(sculpture, cell).Build(); }

Mesh Skinned(const Mesh& mesh, const Sculpture& sculpture, float softness) {
  return mesh.Changed([&](Vertex& vertex) {
    std::vector<float> shares = sculpture.BoneShares(vertex.position, softness);
    for (int slot = 0; slot < 4; ++slot) {
      const auto largest = std::max_element(shares.begin(), shares.end());
      // Each pass takes the largest share left and zeroes it. Slots without a share name bone 0 at
      // no weight.
      vertex.bones[slot] = *largest > 0 ? largest - shares.begin() : 0;
      vertex.weights[slot] = std::exchange(*largest, 0);
    }
    // Makes up for shares beyond the fourth: 0.5, 0.3, 0.1 and 0.06 add up to 0.96, so the first
    // becomes 0.52. At least one share must be positive.
    vertex.weights /= glm::dot(vertex.weights, Vec4(1));
  });
}

}  // namespace forge::kit
