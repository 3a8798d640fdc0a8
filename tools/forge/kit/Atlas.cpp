/*
 * Cuts meshes into nearly flat charts, packs these into one square texture and writes the
 * resulting coordinates into the vertices. Charts grow across shared edges, so they are made while
 * triangles still share vertices; the coordinates are written once each triangle has corners of
 * its own, since a vertex on a seam needs a different place in each chart. Charts refer to
 * triangles by number, so these numbers must hold from the cutting to the writing. Packing tries
 * ever smaller scales until everything fits, and the scale found is what the caller gets back.
 */
#include "forge/kit/Atlas.h"

#include <algorithm>
#include <limits>
#include <map>
#include <stdexcept>

namespace forge::kit {
namespace {

/// Texels kept free all round a chart, so that filtering does not mix neighbours.
constexpr float kGutter = 1.25f;

/// Neighbouring triangles that face about the same way, laid flat.
struct Chart {
  // Not owned: it points at the caller's mesh, which has to stay in place until the coordinates
  // are written.
  Mesh* mesh;
  std::vector<int> triangles;
  /// Three for each triangle, from (0, 0) to `size`.
  std::vector<Vec2> corners;
  // In units times the entry's density, not in texels; the packing scale turns it into texels.
  Vec2 size;
  /// Where it went, in texels.
  Vec2 origin;
};

// Two triangles are neighbours when they use the same two vertex indices, in either order.
// Vertices that merely lie at the same spot do not connect them.
std::vector<std::vector<int>> Neighbours(const Mesh& mesh) {
  std::map<std::pair<uint32_t, uint32_t>, int> owners;
  std::vector<std::vector<int>> neighbours(mesh.TriangleCount());
  for (int triangle = 0; triangle < mesh.TriangleCount(); ++triangle) {
    for (int edge = 0; edge < 3; ++edge) {
      const auto ends =
          std::minmax(mesh.indices[triangle * 3 + edge], mesh.indices[triangle * 3 + (edge + 1) % 3]);
      // The first triangle on an edge stays its owner. A third one on the same edge is linked to
      // that owner, not to the second.
      const auto [owner, isFirst] = owners.try_emplace(ends, triangle);
      if (isFirst) continue;
      neighbours[triangle].push_back(owner->second);
      neighbours[owner->second].push_back(triangle);
    }
  }
  return neighbours;
}

/// Projects the chart along `facing`, turned so that its box is smallest and wider than tall.
void Flatten(Chart& chart, Vec3 facing, float density) {
  // Half a turn is enough, since a box repeats after 180 degrees. The step should divide 90, so
  // that every tall box is also tried lying down.
  constexpr int kTrialStepDegrees = 10;
  float best = std::numeric_limits<float>::max();
  for (int degrees = 0; degrees < 180; degrees += kTrialStepDegrees) {
    const Quat flat = glm::inverse(engine::LookRotation(facing) * engine::AroundAxis(kForward, degrees));
    std::vector<Vec2> corners;
    Bounds box;
    for (const int triangle : chart.triangles) {
      for (int corner = 0; corner < 3; ++corner) {
        corners.emplace_back(flat * chart.mesh->Corner(triangle, corner).position * density);
        box.Include({corners.back(), 0});
      }
    }
    const Vec2 size = box.Size();
    // A tall box counts double: 4 by 10 costs 80, while the same chart turned to 10 by 4 costs 40
    // and wins.
    const float cost = size.x * size.y * (size.y > size.x ? 2 : 1);
    if (cost >= best) continue;
    best = cost;
    for (Vec2& corner : corners) corner -= Vec2(box.min);
    chart.corners = std::move(corners);
    chart.size = size;
  }
}

void AddCharts(const AtlasEntry& entry, std::vector<Chart>& charts) {
  // The cosine of 60 degrees. It is measured against the seed and not the last neighbour, so a
  // chart cannot curl further round step by step, and flattening leaves each triangle at least
  // half its area.
  constexpr float kLeastAlignment = 0.5f;
  const Mesh& mesh = *entry.mesh;
  const auto neighbours = Neighbours(mesh);
  std::multimap<float, int> largestFirst;
  for (int triangle = 0; triangle < mesh.TriangleCount(); ++triangle) {
    // Negated, because the map runs from the smallest key up and the largest triangles should be
    // seeds first.
    largestFirst.emplace(-glm::length(mesh.AreaNormal(triangle)), triangle);
  }
  std::vector<bool> taken(mesh.TriangleCount());
  for (const auto& [area, seed] : largestFirst) {
    if (taken[seed]) continue;
    const Vec3 facing = glm::normalize(mesh.AreaNormal(seed));
    Chart chart{entry.mesh, {seed}};
    taken[seed] = true;
    // The list grows while it is walked, which spreads the chart outwards from the seed. An index
    // survives that growth; an iterator might not.
    for (size_t i = 0; i < chart.triangles.size(); ++i) {
      for (const int next : neighbours[chart.triangles[i]]) {
        if (taken[next] || glm::dot(glm::normalize(mesh.AreaNormal(next)), facing) < kLeastAlignment)
          continue;
        taken[next] = true;
        chart.triangles.push_back(next);
      }
    }
    Flatten(chart, facing, entry.density);
    charts.push_back(std::move(chart));
  }
}

/// For each column of texels, the first row that a chart needs and the first that it leaves free.
std::vector<glm::ivec2> Outline(const Chart& chart, float scale) {
  // A column that no edge touches keeps these values: the huge first row never holds the chart up,
  // and the 0 tells Pack to leave the skyline alone there.
  std::vector<glm::ivec2> outline(static_cast<int>(chart.size.x * scale + 2 * kGutter) + 1, {1 << 20, 0});
  for (size_t i = 0; i < chart.corners.size(); ++i) {
    const Vec2 from = chart.corners[i] * scale + kGutter;
    // The next corner of the same triangle, so that corner 5 leads back to 3 and not on to 6.
    const Vec2 to = chart.corners[i / 3 * 3 + (i + 1) % 3] * scale + kGutter;
    const int steps = static_cast<int>(glm::distance(from, to)) + 1;
    for (int step = 0; step <= steps; ++step) {
      const Vec2 point = Lerp(from, to, float(step) / steps);
      // Widens the point by the gutter and rounds to whole texels: at 5, low is 4 and high is 6,
      // so 4 and 5 are taken and 6 is the first one free.
      const glm::ivec2 low(point - kGutter + 0.5f), high(point + kGutter + 0.5f);
      for (int x = low.x; x < std::min<int>(high.x, outline.size()); ++x) {
        outline[x] = {std::min(outline[x].x, low.y), std::max(outline[x].y, high.y)};
      }
    }
  }
  return outline;
}

/// Drops each chart onto those before it, wherever it comes to rest lowest.
bool Pack(std::vector<Chart>& charts, float scale, int textureSize) {
  std::vector<int> skyline(textureSize);
  for (Chart& chart : charts) {
    const std::vector<glm::ivec2> outline = Outline(chart, scale);
    const int width = outline.size();
    glm::ivec2 best(0, textureSize);
    for (int x = 0; x + width <= textureSize; ++x) {
      int y = 0;
      // Compares column by column, so a chart can sink into a hollow: a skyline of 10 under a
      // column that begins at row 3 asks only for 7. It gives up once it is no better than the
      // best so far.
      for (int i = 0; i < width && y < best.y; ++i) y = std::max(y, skyline[x + i] - outline[i].x);
      if (y < best.y) best = {x, y};
    }
    // Also catches a chart wider than the texture: no place is tried, and `best.y` is still
    // `textureSize`.
    if (best.y + chart.size.y * scale + 2 * kGutter > textureSize) return false;
    for (int i = 0; i < width; ++i) {
      if (outline[i].y > 0) skyline[best.x + i] = best.y + outline[i].y;
    }
    chart.origin = Vec2(best) + kGutter;
  }
  return true;
}

float PackTightly(std::vector<Chart>& charts, int textureSize) {
  constexpr float kShrink = 0.96f;
  constexpr int kMostTries = 60;
  std::stable_sort(charts.begin(), charts.end(),
                   [](const Chart& a, const Chart& b) { return a.size.x * a.size.y > b.size.x * b.size.y; });
  float area = 0;
  for (const Chart& chart : charts) area += chart.size.x * chart.size.y;
  // The scale at which the boxes' areas add up to the whole texture; an area of 100 in 512 texels
  // gives 51.2. The last of the 60 tries is at about 9% of it.
  float scale = textureSize / std::sqrt(area);
  for (int tries = 0; tries < kMostTries; ++tries, scale *= kShrink) {
    if (Pack(charts, scale, textureSize)) return scale;
  }
  throw std::runtime_error("the meshes have too many pieces for a texture of this size");
}

}  // namespace

float Unwrap(const std::vector<AtlasEntry>& entries, int textureSize) {
  std::vector<Chart> charts;
  for (const AtlasEntry& entry : entries) {
    *entry.mesh = entry.mesh->Compacted();
    AddCharts(entry, charts);
    *entry.mesh = entry.mesh->Unwelded();
  }
  const float scale = PackTightly(charts, textureSize);
  for (const Chart& chart : charts) {
    for (size_t i = 0; i < chart.corners.size(); ++i) {
      // Corner `i % 3` of a triangle is vertex `triangle * 3 + i % 3` only while the mesh is
      // unwelded, so this must come before the last Compacted.
      chart.mesh->vertices[chart.triangles[i / 3] * 3 + i % 3].uv =
          (chart.origin + chart.corners[i] * scale) / float(textureSize);
    }
  }
  for (const AtlasEntry& entry : entries) *entry.mesh = entry.mesh->Compacted();
  return scale;
}

}  // namespace forge::kit
