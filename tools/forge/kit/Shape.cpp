/*
 * Pairs each solid's distance function with a box around it. The free functions make both from
 * their measurements, while the methods wrap an existing shape: some move the query point back
 * into the old shape's space, others alter the distance that comes out. A wrapper holds a copy of
 * the shape, which shares the old field, so a finished shape is a tree that each query walks down.
 * Box and field must change together, since Sculpture skips shapes by their boxes.
 */
#include "forge/kit/Shape.h"

#include <stdexcept>

#include "forge/kit/Noise.h"

namespace forge::kit {
namespace {

float Least(Vec3 v) { return std::min({v.x, v.y, v.z}); }

/// The distance to a box, given how far the point is beyond each pair of faces.
float Corner(Vec2 beyond) {
  // Outside, the overshoots combine as a right triangle: (3, 4) gives 5. Inside, the first term is
  // 0 and the nearest face counts: (-1, -3) gives -1.
  return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f);
}
float Corner(Vec3 beyond) { return glm::length(glm::max(beyond, 0.f)) + std::min(-Least(-beyond), 0.f); }

// The segment must have some length, as its square is divided by. Results stay squared so that
// callers take one root after finding the least.
template <class Vec>
float SquaredToSegment(Vec offset, Vec segment) {
  const Vec away = offset - segment * Clamp01(glm::dot(offset, segment) / glm::dot(segment, segment));
  return glm::dot(away, away);
}

// Starting from the last point closes the outline, which must not be empty. The sign comes from
// counting the edges to one side of the point: an odd number means inside.
float ToPolygon(const std::vector<Vec2>& outline, Vec2 p) {
  float squared = Bounds::kHuge;
  bool inside = false;
  Vec2 a = outline.back();
  for (const Vec2& b : outline) {
    if (a != b) squared = std::min(squared, SquaredToSegment(p - a, b - a));
    // Comparing with > at both ends counts a corner shared by two edges once, and passes over
    // level edges before their zero height is divided by.
    if ((a.y > p.y) != (b.y > p.y) && p.x < Lerp(a.x, b.x, (p.y - a.y) / (b.y - a.y))) inside = !inside;
    a = b;
  }
  return inside ? -std::sqrt(squared) : std::sqrt(squared);
}

// A ball that slides along the axis while its radius changes evenly. The query finds the ball
// nearest to the point and measures to that. `slope_` and `lean_` are computed from members
// declared before them, so the order of the fields matters.
class Cone {
 public:
  Cone(Knot from, Knot to)
      : from_(from),
        axis_(Normalized(to.position - from.position)),
        length_(glm::distance(from.position, to.position)),
        slope_(length_ > 0 ? (to.radius - from.radius) / length_ : 0),
        lean_(slope_ / std::sqrt(std::max(1 - slope_ * slope_, 1e-4f))) {}

  float operator()(Vec3 p) const {
    p -= from_.position;
    const float along = glm::dot(p, axis_);
    const float across = glm::length(p - axis_ * along);
    // On a taper the nearest ball is not level with the point but further towards the thick end.
    // With radii 1 to 4 over a length of 5, the slope is 0.6 and the lean 0.75: a point 1 along
    // and 2 across belongs to the ball at 2.5, of radius 2.5, and lies exactly on its surface.
    const float nearest = glm::clamp(along + across * lean_, 0.f, length_);
    return glm::length(Vec2(across, along - nearest)) - from_.radius - slope_ * nearest;
  }

 private:
  Knot from_;
  Vec3 axis_;
  float length_, slope_, lean_;
};

template <class Move>
Bounds Moved(const Bounds& box, Move move) {
  Bounds moved;
  for (int corner = 0; corner < 8; ++corner) {
    // Each bit of `corner` picks the low or high side of one axis: 5 takes high x, low y and high
    // z. Boxing the moved corners is enough for turns and scalings, which keep straight lines
    // straight.
    moved.Include(move(glm::mix(box.min, box.max, glm::bvec3(corner & 1, corner & 2, corner & 4))));
  }
  return moved;
}

Shape Tilted(const Shape& shape, Vec3 degrees, Vec3 pivot) {
  return degrees == Vec3(0) ? shape : shape.Turned(degrees, pivot);
}

// A disc reaches less far along an axis the more it faces that way: facing z, it spans the full
// radius in x and y and nothing in z. `axis` must have length 1.
Bounds AroundDisc(Vec3 center, Vec3 axis, float radius) {
  return Bounds::Around(center, glm::sqrt(glm::max(1.f - axis * axis, 0.f)) * radius);
}

}  // namespace

Shape::Shape(Bounds bounds, Field field)
    : bounds_(bounds), field_(std::make_shared<const Field>(std::move(field))) {}

Shape Shape::At(Vec3 offset) const {
  return {{bounds_.min + offset, bounds_.max + offset},
          [*this, offset](Vec3 p) { return (*this)(p - offset); }};
}

Shape Shape::Turned(Quat rotation, Vec3 pivot) const {
  const glm::mat3 back = glm::mat3_cast(glm::inverse(rotation));
  return {Moved(bounds_, [&](Vec3 p) { return pivot + rotation * (p - pivot); }),
          [*this, back, pivot](Vec3 p) { return (*this)(pivot + back * (p - pivot)); }};
}

Shape Shape::Scaled(Vec3 factors) const {
  // Multiplying by the least factor keeps the distance from being overstated. A ball of radius 1
  // scaled by (1, 3, 1) reports 1 at y = 6, where 3 is true. No factor may be 0.
  return {Moved(bounds_, [&](Vec3 p) { return p * factors; }),
          [*this, back = 1.f / factors, least = Least(glm::abs(factors))](Vec3 p) {
            return (*this)(p * back) * least;
          }};
}

Shape Shape::Flipped() const { return Scaled({-1, 1, 1}); }

Shape Shape::Mirrored() const {
  // Folding x onto the positive side means that anything the shape had at x < 0 is lost, not
  // doubled.
  return {bounds_.With(Moved(bounds_, MirrorX)), [*this](Vec3 p) {
            return (*this)({std::abs(p.x), p.y, p.z});
          }};
}

Shape Shape::Repeated(Vec3 step, int count) const {
  const float last = count - 1;
  return {bounds_.With(At(step * last).bounds_), [*this, step, last, first = bounds_.Center()](Vec3 p) {
            // Only the nearest copy is asked, so the cost does not grow with `count`. With a step
            // of 2 along x, 3 copies and the first centred on 0, x = 3.2 rounds to copy 2 and is
            // looked up at -0.8. The clamp sends points past the ends to the last real copy.
            const float copy = std::round(glm::dot(p - first, step) / glm::dot(step, step));
            return (*this)(p - step * glm::clamp(copy, 0.f, last));
          }};
}

Shape Shape::Radial(int count) const {
  const float reach = glm::length(Vec2(glm::max(-bounds_.min, bounds_.max)));
  return {{{-reach, -reach, bounds_.min.z}, {reach, reach, bounds_.max.z}},
          [*this, sector = 2 * kPi / count](Vec3 p) {
            // Folds every direction into the one sector centred on +y: with 6 copies, 100 degrees
            // becomes -20.
            const float angle = std::remainder(std::atan2(p.x, p.y), sector);
            return (*this)({Vec2(std::sin(angle), std::cos(angle)) * glm::length(Vec2(p)), p.z});
          }};
}

Shape Shape::Grown(float distance) const {
  return {bounds_.Grown(std::max(distance, 0.f)), [*this, distance](Vec3 p) { return (*this)(p)-distance; }};
}

Shape Shape::Hollow(float thickness) const {
  const float half = thickness / 2;
  return {bounds_.Grown(half), [*this, half](Vec3 p) { return std::abs((*this)(p)) - half; }};
}

Shape Shape::Ragged(float depth, Vec3 featureSize) const {
  return {bounds_.Grown(depth), [*this, depth, frequency = 1.f / featureSize](Vec3 p) {
            const float distance = (*this)(p);
            // The noise acts fully within twice the depth of the surface and is gone at five
            // times, so distant points skip its cost and keep their plain distance.
            const float nearness = Ramp(5 * depth, 2 * depth, std::abs(distance));
            return nearness > 0 ? distance + nearness * depth * Fractal(p * frequency, 2) : distance;
          }};
}

Shape Shape::With(const Shape& other, float blend) const {
  // Where both distances are equal, the fillet adds its most, a quarter of `blend`, and the box
  // grows by that much.
  return {bounds_.With(other.bounds_).Grown(blend / 4),
          [*this, other, blend](Vec3 p) { return SmoothMin((*this)(p), other(p), blend); }};
}

Shape Shape::Within(const Shape& other, float blend) const {
  return {bounds_.Within(other.bounds_),
          [*this, other, blend](Vec3 p) { return SmoothMax((*this)(p), other(p), blend); }};
}

Shape Shape::Without(const Shape& other, float blend) const {
  // Cutting never enlarges a shape, even with a fillet, so the old box still holds.
  return {bounds_, [*this, other, blend](Vec3 p) { return SmoothMax((*this)(p), -other(p), blend); }};
}

Shape Ball(Vec3 center, float radius) {
  return {Bounds::Around(center, Vec3(radius)), [=](Vec3 p) { return glm::distance(p, center) - radius; }};
}

Shape Egg(Vec3 center, Vec3 radii, Vec3 degrees) {
  const Shape upright(Bounds::Around(center, radii), [center, radii, back = 1.f / radii](Vec3 p) {
    const Vec3 unit = (p - center) * back;
    const float size = glm::length(unit);
    // An estimate that is exact along the egg's own axes: with radii (1, 2, 1), 4 up from the
    // centre gives 2. At the centre itself it would divide 0 by 0, so the least radius is returned
    // instead.
    return size > 1e-4f ? size * (size - 1) / glm::length(unit * back) : -Least(radii);
  });
  return Tilted(upright, degrees, center);
}

Shape Limb(Vec3 from, float fromRadius, Vec3 to, float toRadius) {
  return {Bounds::Around(from, Vec3(fromRadius)).With(Bounds::Around(to, Vec3(toRadius))),
          Cone({from, fromRadius}, {to, toRadius})};
}

Shape Chain(const std::vector<Knot>& knots) {
  if (knots.size() < 2) throw std::invalid_argument("a chain needs two knots or more");
  Bounds bounds;
  std::vector<Cone> links;
  for (const Knot& knot : knots) bounds = bounds.With(Bounds::Around(knot.position, Vec3(knot.radius)));
  for (size_t i = 1; i < knots.size(); ++i) links.emplace_back(knots[i - 1], knots[i]);
  return {bounds, [links](Vec3 p) {
            float distance = Bounds::kHuge;
            for (const Cone& link : links) distance = std::min(distance, link(p));
            return distance;
          }};
}

// The middle knot pulls the curve but is not on it. At t = 0.4 the knots weigh 0.36, 0.48 and
// 0.16, so radii of 5, 5 and 0 give 4.2 there.
Shape Horn(Knot from, Knot toward, Knot to) {
  constexpr int kLinks = 5;
  std::vector<Knot> knots;
  for (int i = 0; i <= kLinks; ++i) {
    const auto curve = [t = float(i) / kLinks](auto a, auto b, auto c) {
      return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
    };
    knots.push_back(
        {curve(from.position, toward.position, to.position), curve(from.radius, toward.radius, to.radius)});
  }
  return Chain(knots);
}

Shape Block(Vec3 center, Vec3 half, float bevel, Vec3 degrees) {
  // The box is shrunk by `bevel` and the result grown by it again, which rounds the edges and
  // keeps the size. `bevel` should not exceed the least half.
  const Shape upright(Bounds::Around(center, half),
                      [=](Vec3 p) { return Corner(glm::abs(p - center) - half + bevel) - bevel; });
  return Tilted(upright, degrees, center);
}

// Solved as a flat box problem, with the distance from the axis as one side and that from the
// middle as the other. The ends must be apart, or there is no axis.
Shape Rod(Vec3 from, Vec3 to, float radius, float bevel) {
  const Vec3 axis = glm::normalize(to - from), center = (from + to) / 2.f;
  const Vec2 half = Vec2(radius, glm::distance(from, to) / 2) - bevel;
  return {AroundDisc(from, axis, radius).With(AroundDisc(to, axis, radius)), [=](Vec3 p) {
            const float along = glm::dot(p - center, axis);
            return Corner(Vec2(glm::length(p - center - axis * along), std::abs(along)) - half) - bevel;
          }};
}

Shape Ring(Vec3 center, Vec3 axis, float radius, float thickness) {
  axis = glm::normalize(axis);
  return {AroundDisc(center, axis, radius).Grown(thickness), [=](Vec3 p) {
            const float along = glm::dot(p - center, axis);
            return glm::length(Vec2(glm::length(p - center - axis * along) - radius, along)) - thickness;
          }};
}

Shape Slab(const std::vector<Vec2>& outline, float halfWidth, float bevel) {
  Bounds bounds;
  for (const Vec2& point : outline)
    bounds = bounds.With(Bounds::Around({0, point.y, point.x}, {halfWidth, 0, 0}));
  return {bounds, [=](Vec3 p) {
            // The outline's first coordinate is z, so the point is handed over as (z, y).
            return Corner(Vec2(ToPolygon(outline, {p.z, p.y}), std::abs(p.x) - halfWidth) + bevel) - bevel;
          }};
}

Shape Spindle(const std::vector<Vec2>& profile) {
  Bounds bounds;
  std::vector<Vec2> section = profile;
  for (auto point = profile.rbegin(); point != profile.rend(); ++point) {
    // Going back along the profile with negated radii closes the outline across the axis, so the
    // axis itself lies inside instead of forming an edge. An end of radius 0 yields the same point
    // twice, which ToPolygon passes over.
    section.emplace_back(point->x, -point->y);
    bounds = bounds.With(AroundDisc({0, 0, point->x}, kForward, point->y));
  }
  return {bounds, [section](Vec3 p) { return ToPolygon(section, {p.z, glm::length(Vec2(p))}); }};
}

Shape Sheet(Vec3 a, Vec3 b, Vec3 c, float halfThickness) {
  const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
  const Bounds bounds{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
  return {bounds.Grown(halfThickness), [=](Vec3 p) {
            const auto inside = [&](Vec3 from, Vec3 to) {
              return glm::dot(glm::cross(to - from, p - from), normal) > 0;
            };
            // Over the face, the distance to the plane counts; elsewhere, that to the nearest
            // edge, which rounds the rim. The corners must not lie in one line, as the normal
            // would have no direction.
            if (inside(a, b) && inside(b, c) && inside(c, a)) {
              return std::abs(glm::dot(p - a, normal)) - halfThickness;
            }
            return std::sqrt(std::min({SquaredToSegment(p - a, b - a), SquaredToSegment(p - b, c - b),
                                       SquaredToSegment(p - c, a - c)})) -
                   halfThickness;
          }};
}

Shape Beyond(Vec3 point, Vec3 direction) {
  return {Bounds::Everywhere(),
          [point, unit = glm::normalize(direction)](Vec3 p) { return glm::dot(point - p, unit); }};
}

Shape Layer(float bottom, float top) {
  return {{{-Bounds::kHuge, bottom, -Bounds::kHuge}, {Bounds::kHuge, top, Bounds::kHuge}},
          [=](Vec3 p) { return std::max(bottom - p.y, p.y - top); }};
}

Shape Blotches(Vec3 featureSize, float cover, int seed) {
  const Vec3 shift = Vec3(Hash(seed, 1), Hash(seed, 2), Hash(seed, 3)) * 100.f;
  // Noise alone is not a distance, so it is scaled by the narrowest feature, across which it
  // changes fastest. A `cover` of 1 subtracts 0.7, leaving nearly everything negative and so
  // inside.
  return {Bounds::Everywhere(), [=, steepness = Least(featureSize) * 0.6f](Vec3 p) {
            return (Fractal(p / featureSize + shift) + Lerp(0.7f, -0.7f, cover)) * steepness;
          }};
}

}  // namespace forge::kit
