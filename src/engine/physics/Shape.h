#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/Convex.h"

namespace engine {

struct Ball {
  Vec3 center;
  float radius = 0;
};

/// A collider's geometry. It knows no pose: each question brings its object's world matrix along, so a shape
/// that nothing comes near costs nothing to move.
class Shape {
 public:
  struct Hit {
    float distance;
    Vec3 normal;
  };
  /// Returns true to end the search.
  using PieceVisitor = std::function<bool(const Convex&)>;

  virtual ~Shape() = default;

  /// Holds all of it. Of radius 0 when it is scaled to nothing.
  Ball Bounds(const Mat4& world) const;
  /// Where a ray first meets it within `length`; `direction` is a unit vector.
  virtual std::optional<Hit> Cast(const Mat4& world, Vec3 origin, Vec3 direction, float length) const = 0;
  /// Visits the convex pieces that may lie in `near`. True when the visitor ended the search.
  virtual bool AnyPiece(const Mat4& world, const Extent& near, const PieceVisitor& visit) const = 0;
  virtual bool Touches(const Mat4& world, const Ball& ball) const;
  /// Adds its surface, three corners to a triangle. Round shapes give their boxes.
  virtual void AddTriangles(const Mat4& world, std::vector<Vec3>& corners) const;

 protected:
  Shape(Vec3 center, Vec3 halfSize, float reach) : center_(center), halfSize_(halfSize), reach_(reach) {}

  /// The box round it; corner i is high on x, y and z by its bits 0, 1 and 2.
  Convex Box(const Mat4& world) const;

  Vec3 center_;
  Vec3 halfSize_;
  /// From the centre to its farthest point.
  float reach_;
};

}  // namespace engine
