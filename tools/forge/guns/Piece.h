#pragma once

#include "forge/kit/Mesh.h"
#include "forge/kit/Shape.h"

/// The weapons. They are measured in centimetres: the bore is the z axis, and the trigger is at z = 0.
namespace forge::guns {

using namespace kit;

/// A side view, as points (z, y).
using Outline = std::vector<Vec2>;

/// From the lesser value to the greater.
struct Span {
  float from, to;

  float Middle() const { return (from + to) / 2; }
  float Half() const { return (to - from) / 2; }
};

/// A machined solid twice over: the exact faces that are drawn, and the shape from which they are painted.
struct Piece {
  Shape shape;
  Mesh mesh;

  Piece At(Vec3 offset) const;
  Piece Turned(Vec3 degrees, Vec3 pivot = {}) const;
  Piece Repeated(Vec3 step, int count) const;
};

inline constexpr float kEdge = 0.18f;

/// An outline given a width about x = 0. A large bevel rounds it like a stock; none makes it cheap.
Piece Plate(Outline outline, float halfWidth, float bevel = kEdge);
Piece Bar(Span z, Span y, float halfWidth, float bevel = kEdge);
/// A profile of points (z, radius) from back to front, with closed ends, round an axis at height `y`.
Piece Lathe(float y, Outline profile, int sides = 12);
Piece Tube(Span z, float y, float radius, int sides = 12);
/// A tube that can be seen through.
Piece Hoop(Span z, float y, Span radii, int sides = 16);
/// A cylinder between any two points.
Piece Peg(Vec3 from, Vec3 to, float radius, int sides = 8);
Piece Wire(const std::vector<Vec3>& path, float radius, int sides = 6);

// Regions right through a gun from side to side, to engrave or paint.

Shape Across(const Outline& outline);
Shape Across(Span z, Span y, float rounding = 0);
Shape Spot(Vec2 place, float radius);

}  // namespace forge::guns
