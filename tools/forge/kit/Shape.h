#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "forge/kit/Space.h"

namespace forge::kit {

/// A solid, given by the distance to its surface: negative inside. Immutable and cheap to copy.
class Shape {
 public:
  using Field = std::function<float(Vec3)>;

  /// `bounds` must hold everything inside; the field should change by about 1 per unit.
  Shape(Bounds bounds, Field field);

  float operator()(Vec3 point) const { return (*field_)(point); }
  const Bounds& Extent() const { return bounds_; }

  Shape At(Vec3 offset) const;
  Shape Turned(Quat rotation, Vec3 pivot = {}) const;
  Shape Turned(Vec3 degrees, Vec3 pivot = {}) const { return Turned(FromEuler(degrees), pivot); }
  /// About the origin. Keep unequal factors within about 1:3.
  Shape Scaled(Vec3 factors) const;
  Shape Scaled(float factor) const { return Scaled(Vec3(factor)); }
  /// Its image across x = 0.
  Shape Flipped() const;
  /// What lies at x > 0, together with its image.
  Shape Mirrored() const;
  /// `count` copies, each `step` from the last; they should not overlap.
  Shape Repeated(Vec3 step, int count) const;
  /// `count` copies round the z axis, of a shape that lies on the side of +y.
  Shape Radial(int count) const;

  Shape Grown(float distance) const;
  /// Only a wall of this thickness, centred on the surface.
  Shape Hollow(float thickness) const;
  /// Dented by noise: rocks, hair, the edges of tears and stains.
  Shape Ragged(float depth, Vec3 featureSize) const;
  Shape Ragged(float depth, float featureSize) const { return Ragged(depth, Vec3(featureSize)); }

  Shape With(const Shape& other, float blend = 0) const;
  Shape Within(const Shape& other, float blend = 0) const;
  Shape Without(const Shape& other, float blend = 0) const;

 private:
  Bounds bounds_;
  std::shared_ptr<const Field> field_;
};

/// The lesser of two distances, with a fillet about `blend` wide where they meet.
inline float SmoothMin(float a, float b, float blend) {
  const float overlap = blend - std::abs(a - b);
  return std::min(a, b) - (overlap > 0 ? overlap * overlap / (4 * blend) : 0);
}
inline float SmoothMax(float a, float b, float blend) { return -SmoothMin(-a, -b, blend); }

/// A point on a tube's axis and the tube's radius there.
struct Knot {
  Vec3 position;
  float radius;
};

Shape Ball(Vec3 center, float radius);
Shape Egg(Vec3 center, Vec3 radii, Vec3 degrees = {});
/// A cone with round ends.
Shape Limb(Vec3 from, float fromRadius, Vec3 to, float toRadius);
/// Limbs end to end.
Shape Chain(const std::vector<Knot>& knots);
/// A tube that curves smoothly from the first knot to the last, drawn towards the middle one: horns, hoses.
Shape Horn(Knot from, Knot toward, Knot to);
/// `half` is half the size; the edges are rounded by `bevel` without making it larger.
Shape Block(Vec3 center, Vec3 half, float bevel = 0, Vec3 degrees = {});
/// A cylinder with flat ends.
Shape Rod(Vec3 from, Vec3 to, float radius, float bevel = 0);
Shape Ring(Vec3 center, Vec3 axis, float radius, float thickness);
/// A side view, its points (z, y), given a width along x about x = 0.
Shape Slab(const std::vector<Vec2>& outline, float halfWidth, float bevel = 0);
/// A profile of points (z, radius) in order along the z axis, spun about it.
Shape Spindle(const std::vector<Vec2>& profile);
/// A triangle with a thickness: fins, ears, membranes.
Shape Sheet(Vec3 a, Vec3 b, Vec3 c, float halfThickness);

// Endless regions, to cut shapes with or to paint in.

/// All that lies on the side of `point` that `direction` points to.
Shape Beyond(Vec3 point, Vec3 direction);
/// All between two heights.
Shape Layer(float bottom, float top);
/// Random patches; a `cover` of 0 is next to none and 1 nearly all.
Shape Blotches(Vec3 featureSize, float cover, int seed = 0);

}  // namespace forge::kit
