/*
 * Builds each mesh from corner points, with care for the order in which a face's corners run,
 * since that decides which way it looks. Boxes settle the order face by face, extrusions turn the
 * whole outline first, and lathes and tubes stack rings that Loft joins. Boxes and extrusions end
 * in Compacted; lathes, tubes and grids end in Smoothed with an angle.
 */
#include "forge/kit/Solids.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace forge::kit {
namespace {

// Twice the signed area of abc: positive when anticlockwise, 0 on a straight line. (0, 0), (2, 0),
// (0, 1) gives 2 * 1 - 0 * 0 = 2.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Adds a face of a convex solid round the origin, whichever way its corners run.
void AddOutwardFace(Mesh& mesh, std::vector<Vec3> corners) {
  const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
  // An outward normal agrees with a corner's own direction only while the origin is inside the
  // solid, so BoxMesh builds round the origin and moves the result last.
  if (glm::dot(normal, corners[0]) < 0) std::reverse(corners.begin(), corners.end());
  mesh.AddFace(corners);
}

/// Cuts an anticlockwise outline into triangles, one ear at a time.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> outline) {
  std::vector<std::array<Vec2, 3>> triangles;
  for (size_t i = 0, misses = 0; outline.size() >= 3;) {
    const size_t count = outline.size();
    // `i` may have run one past the end; `a` allows for that, and `b` wraps it before `c` and the
    // erase below use it.
    const Vec2 a = outline[(i + count - 1) % count], b = outline[i %= count], c = outline[(i + 1) % count];
    const auto inside = [&](Vec2 p) {
      return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
    };
    // A corner on a straight line goes at once, as a triangle without area. Any other must turn
    // left and have no other point in or on its triangle.
    if (Turn(a, b, c) == 0 || (Turn(a, b, c) > 0 && std::none_of(outline.begin(), outline.end(), inside))) {
      triangles.push_back({a, b, c});
      outline.erase(outline.begin() + i);
      misses = 0;
    } else if (++i; ++misses > count) {
      // Every corner left has been tried since the last cut, so no further round would find an
      // ear.
      throw std::invalid_argument("the outline crosses itself");
    }
  }
  return triangles;
}

/// Joins rings of equally many points, each ring to the next.
Mesh Loft(const std::vector<std::vector<Vec3>>& rings, float creaseDegrees) {
  Mesh mesh;
  for (size_t ring = 1; ring < rings.size(); ++ring) {
    const std::vector<Vec3>&low = rings[ring - 1], &high = rings[ring];
    for (size_t i = 0; i < low.size(); ++i) {
      const size_t next = (i + 1) % low.size();
      mesh.AddFace({low[i], low[next], high[next], high[i]});
    }
  }
  return mesh.Smoothed(creaseDegrees);
}

std::vector<Vec3> Circle(Vec3 center, Quat tilt, float radius, int sides) {
  std::vector<Vec3> points;
  for (int side = 0; side < sides; ++side) {
    // The half step puts flats, not corners, on the axes: 4 sides start at 45 degrees and give a
    // square, not a diamond.
    const float angle = 2 * kPi * (side + 0.5f) / sides;
    points.push_back(center + tilt * Vec3(std::sin(angle), 0, std::cos(angle)) * radius);
  }
  return points;
}

}  // namespace

Mesh BoxMesh(Vec3 center, Vec3 half, float chamfer) {
  Mesh mesh;
  for (int axis = 0; axis < 3; ++axis) {
    // The corner with these signs, counted from `axis`, on the face `face` axes further on.
    const auto corner = [&](int face, float a, float b, float c) {
      Vec3 signs, inset(chamfer);
      signs[axis] = a, signs[(axis + 1) % 3] = b, signs[(axis + 2) % 3] = c;
      // The point keeps its full reach along the face's own axis and draws back by the chamfer on
      // the other two: half (2, 1, 1) with chamfer 0.1 gives (2, 0.9, 0.9) on the x face.
      inset[(axis + face) % 3] = 0;
      return signs * (half - inset);
    };
    for (const float a : {-1.f, 1.f}) {
      AddOutwardFace(mesh,
                     {corner(0, a, -1, -1), corner(0, a, 1, -1), corner(0, a, 1, 1), corner(0, a, -1, 1)});
      for (const float b : {-1.f, 1.f}) {
        AddOutwardFace(mesh,
                       {corner(0, a, b, -1), corner(1, a, b, -1), corner(1, a, b, 1), corner(0, a, b, 1)});
        // Each axis adds its own four edges, but all three would meet the same eight corners, so
        // only the first adds them.
        if (axis > 0) continue;
        for (const float c : {-1.f, 1.f})
          AddOutwardFace(mesh, {corner(0, a, b, c), corner(1, a, b, c), corner(2, a, b, c)});
      }
    }
  }
  return mesh.Compacted().Placed(center);
}

Mesh ExtrudedMesh(std::vector<Vec2> outline, float fromZ, float toZ) {
  float area = 0;
  // A fan from the first point; in a concave outline the parts outside it count negative and
  // cancel.
  for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
  if (area < 0) std::reverse(outline.begin(), outline.end());
  const auto [back, front] = std::minmax(fromZ, toZ);
  Mesh mesh;
  for (const auto& [a, b, c] : Triangulate(outline)) {
    mesh.AddFace({{a, front}, {b, front}, {c, front}}).AddFace({{c, back}, {b, back}, {a, back}});
  }
  // Triangulate used up its own copy, so the outline is still whole for the walls.
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    mesh.AddFace({{a, back}, {b, back}, {b, front}, {a, front}});
  }
  return mesh.Compacted();
}

Mesh LatheMesh(const std::vector<Vec2>& profile, int sides, float creaseDegrees) {
  std::vector<std::vector<Vec3>> rings;
  rings.reserve(profile.size());
  for (const Vec2& point : profile) rings.push_back(Circle(kUp * point.y, {}, point.x, sides));
  return Loft(rings, creaseDegrees);
}

Mesh TubeMesh(const std::vector<Knot>& knots, int sides) {
  constexpr float kCreaseDegrees = 80;
  // The first and last rings have all their points on the end knots, which closes the tube.
  // `knots` must not be empty.
  std::vector<std::vector<Vec3>> rings{std::vector<Vec3>(sides, knots.front().position)};
  Quat tilt;
  for (size_t i = 0; i < knots.size(); ++i) {
    const Vec3 heading =
        knots[std::min(i + 1, knots.size() - 1)].position - knots[i > 0 ? i - 1 : 0].position;
    // Turns the last tilt only as far as the new heading needs, so the rings don't twist against
    // each other along a bend.
    tilt = engine::RotationBetween(tilt * kUp, heading) * tilt;
    rings.push_back(Circle(knots[i].position, tilt, knots[i].radius, sides));
  }
  rings.emplace_back(sides, knots.back().position);
  return Loft(rings, kCreaseDegrees);
}

Mesh GridMesh(int columns, int rows, const std::function<Vec3(Vec2)>& place) {
  Mesh mesh;
  const uint32_t stride = columns + 1;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
      const uint32_t last = mesh.vertices.size();
      mesh.vertices.push_back({.position = place(uv), .uv = uv});
      if (row == 0 || column == 0) continue;
      mesh.indices.insert(mesh.indices.end(),
                          {last - stride - 1, last - stride, last, last - stride - 1, last, last - 1});
    }
  }
  return mesh.Smoothed(180);
}

}  // namespace forge::kit
