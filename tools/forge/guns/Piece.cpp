/*
 * Builds each piece as a shape and a mesh of the same solid, and makes the regions that cut right
 * across a gun. Outlines and profiles come in with z as their first coordinate. Flat-sided solids
 * go through PlateMesher, which makes the left side and mirrors it; turned ones go through
 * LatheMesh about the z axis and are then moved into place. A change to a solid's size has to
 * reach both halves of its piece, or the paint no longer fits the faces.
 */
#include "forge/guns/Piece.h"

#include <algorithm>

#include "forge/kit/Solids.h"

namespace forge::guns {
namespace {

// Half a width: the regions below run from x = -14 to x = 14.
constexpr float kWiderThanAnyGun = 14;
/// Even an edge without a bevel is painted as if it had this one.
constexpr float kLeastBevel = 0.06f;

// Sums the cross products of neighbouring points, which gives twice the signed area: the square
// (0, 0), (1, 0), (1, 1), (0, 1) gives 2 and is kept, while its reverse gives -2 and is turned
// round. Outward depends on this order, so callers may list points either way. The outline must
// not be empty, because of back().
Outline Anticlockwise(Outline outline) {
  float area = 0;
  Vec2 last = outline.back();
  for (const Vec2& point : outline) {
    area += last.x * point.y - point.x * last.y;
    last = point;
  }
  if (area < 0) std::ranges::reverse(outline);
  return outline;
}

/// Makes the faces of a plate. Flat faces keep flat normals, so that only the bevels look round.
class PlateMesher {
 public:
  PlateMesher(const Outline& outline, float halfWidth, float bevel)
      : outline_(Anticlockwise(outline)), halfWidth_(halfWidth), bevel_(bevel) {}

  Mesh Make() const {
    Mesh side = Face(), rim;
    // Without a bevel there are no strips, so the division by `steps` is not reached. kEdge gives
    // one slanted strip, and a bevel of 0.8 gives two that meet at 45 degrees.
    const int steps = bevel_ == 0 ? 0 : bevel_ < kRoundBevel ? 1 : 2;
    for (int edge = 0; edge < std::ssize(outline_); ++edge) {
      for (int step = 0; step < steps; ++step) {
        const float from = float(step) / steps, to = (step + 1.f) / steps;
        AddQuad(side, {At(edge, 0, from), At(edge, 1, from), At(edge, 1, to), At(edge, 0, to)});
      }
      // One quad joins the edge to its mirror image, between x = bevel - halfWidth and x =
      // halfWidth - bevel, so the bevel must not exceed the half width.
      const Vertex start = At(edge, 0, 0), end = At(edge, 1, 0);
      AddQuad(rim, {Opposite(start), Opposite(end), end, start});
    }
    return rim.Append(side).Append(side.Placed({}, {}, {-1, 1, 1}));
  }

 private:
  static constexpr float kRoundBevel = 0.75f;
  static constexpr float kSmoothAlignment = 0.85f;

  static Vertex Opposite(const Vertex& vertex) { return {MirrorX(vertex.position), MirrorX(vertex.normal)}; }

  static void AddQuad(Mesh& mesh, const std::array<Vertex, 4>& corners) {
    const uint32_t first = mesh.vertices.size();
    mesh.vertices.insert(mesh.vertices.end(), corners.begin(), corners.end());
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }

  // Wraps round, since At asks for the edge before the first (-1) and for points past the last.
  Vec2 Point(int index) const { return outline_[(index + outline_.size()) % outline_.size()]; }

  // A quarter turn clockwise points out of an anticlockwise outline. Neighbouring points must
  // differ, or there is no direction to normalise.
  Vec2 Outward(int edge) const {
    const Vec2 along = glm::normalize(Point(edge + 1) - Point(edge));
    return {along.y, -along.x};
  }

  /// On the left side, at one `end` of an edge; `round` goes from the rim (0) over the bevel to the face (1).
  Vertex At(int edge, int end, float round) const {
    const Vec2 before = Outward(edge + end - 1), after = Outward(edge + end);
    const float alignment = glm::dot(before, after), angle = round * kPi / 2;
    // Insets the corner by the bevel from both edges: normals (1, 0) and (0, 1) give the mitre (1,
    // 1). The floor of 0.5 keeps the mitre no longer than 2 at sharp points.
    const Vec2 mitre = (before + after) / std::max(1 + alignment, 0.5f);
    // Edges that turn by less than about 32 degrees share a normal and look curved; at sharper
    // corners each edge keeps its own.
    const Vec2 outward = alignment > kSmoothAlignment ? glm::normalize(mitre) : Outward(edge);
    const Vec2 place = Point(edge + end) - mitre * bevel_ * (1 - std::cos(angle));
    return {{-halfWidth_ + bevel_ * (1 - std::sin(angle)), place.y, place.x},
            {-std::sin(angle), outward.y * std::cos(angle), outward.x * std::cos(angle)}};
  }

  Mesh Face() const {
    // The prism serves only to cut the outline into triangles. Its cap towards +z is kept, and
    // each vertex there is matched to its outline point by exact equality, then replaced by the
    // inset corner on the left side.
    const Mesh prism = ExtrudedMesh(outline_, 0, 1);
    Mesh face;
    for (const uint32_t index : prism.indices) {
      const Vertex& vertex = prism.vertices[index];
      if (vertex.normal.z < 0.5f) continue;
      const int corner = std::ranges::find(outline_, Vec2(vertex.position)) - outline_.begin();
      face.indices.push_back(face.vertices.size());
      face.vertices.push_back({At(corner, 0, 1).position, -kRight});
    }
    return face;
  }

  const Outline outline_;
  const float halfWidth_, bevel_;
};

/// Spun about the z axis, with corners on x = 0 so that the two halves are each other's image.
Mesh Spun(const Outline& profile, int sides) {
  constexpr float kCreaseDegrees = 33;
  Outline radial;
  for (const Vec2& point : profile) radial.emplace_back(point.y, point.x);
  // Facets turn by 360 / sides, so the limit stays at least 2 degrees above that: 8 sides give 47,
  // while 12 give 32 and fall back on 33.
  return LatheMesh(radial, sides, std::max(kCreaseDegrees, 360.f / sides + 2))
      .Placed({}, FromEuler({90, 0, 0}) * FromEuler({0, 180.f / sides, 0}));
}

Outline Rectangle(Span z, Span y) { return {{z.from, y.from}, {z.to, y.from}, {z.to, y.to}, {z.from, y.to}}; }

}  // namespace

Piece Piece::At(Vec3 offset) const { return {shape.At(offset), mesh.Placed(offset)}; }

Piece Piece::Turned(Vec3 degrees, Vec3 pivot) const {
  return {shape.Turned(degrees, pivot), mesh.Placed(-pivot).Placed(pivot, FromEuler(degrees))};
}

Piece Piece::Repeated(Vec3 step, int count) const {
  Piece row{shape.Repeated(step, count)};
  for (int copy = 0; copy < count; ++copy) row.mesh.Append(mesh.Placed(step * float(copy)));
  return row;
}

Piece Plate(Outline outline, float halfWidth, float bevel) {
  return {Slab(outline, halfWidth, std::max(bevel, kLeastBevel)),
          PlateMesher(outline, halfWidth, bevel).Make()};
}

Piece Bar(Span z, Span y, float halfWidth, float bevel) {
  const Vec3 half(halfWidth, y.Half(), z.Half());
  // The rounding may not pass half of the thinnest dimension: a bar 0.1 high gets 0.05 even though
  // kLeastBevel is more. The mesh takes the bevel as given, so 0 leaves its edges sharp.
  const float rounding = std::min({std::max(bevel, kLeastBevel), half.x, half.y, half.z});
  return {Block({0, y.Middle(), z.Middle()}, half, rounding),
          PlateMesher(Rectangle(z, y), halfWidth, bevel).Make()};
}

Piece Lathe(float y, Outline profile, int sides) {
  // The shape takes the bare profile; the points of radius 0 are added afterwards to close the
  // mesh. (13, 1.05), (28, 1.05) becomes (13, 0), (13, 1.05), (28, 1.05), (28, 0).
  const Shape shape = Spindle(profile);
  profile.insert(profile.begin(), {profile.front().x, 0});
  profile.emplace_back(profile.back().x, 0);
  return Piece{shape, Spun(profile, sides)}.At(kUp * y);
}

Piece Tube(Span z, float y, float radius, int sides) {
  return {Rod({0, y, z.from}, {0, y, z.to}, radius, kLeastBevel),
          Lathe(y, {{z.from, radius}, {z.to, radius}}, sides).mesh};
}

Piece Hoop(Span z, float y, Span radii, int sides) {
  // The inner rod runs 1 past each end, so that the cut leaves no skin over the openings.
  const Shape shape = Rod(kForward * z.from, kForward * z.to, radii.to, kLeastBevel)
                          .Without(Rod(kForward * (z.from - 1), kForward * (z.to + 1), radii.from));
  // The first point comes again at the end, because that last stretch is the inner wall.
  const Outline section = {
      {z.from, radii.from}, {z.from, radii.to}, {z.to, radii.to}, {z.to, radii.from}, {z.from, radii.from}};
  return Piece{shape, Spun(section, sides)}.At(kUp * y);
}

Piece Peg(Vec3 from, Vec3 to, float radius, int sides) {
  const Mesh mesh = Tube({0, glm::distance(from, to)}, 0, radius, sides).mesh;
  return {Rod(from, to, radius, kLeastBevel),
          mesh.Placed(from, engine::RotationBetween(kForward, to - from))};
}

Piece Wire(const std::vector<Vec3>& path, float radius, int sides) {
  std::vector<Knot> knots;
  knots.reserve(path.size());
  for (const Vec3& point : path) knots.push_back({point, radius});
  return {Chain(knots), TubeMesh(knots, sides)};
}

Shape Across(const Outline& outline) { return Slab(outline, kWiderThanAnyGun); }

Shape Across(Span z, Span y, float rounding) {
  return Block({0, y.Middle(), z.Middle()}, {kWiderThanAnyGun, y.Half(), z.Half()}, rounding);
}

Shape Spot(Vec2 place, float radius) {
  return Rod({-kWiderThanAnyGun, place.y, place.x}, {kWiderThanAnyGun, place.y, place.x}, radius);
}

}  // namespace forge::guns
