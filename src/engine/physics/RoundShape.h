#pragma once

#include "engine/physics/Shape.h"

namespace engine {

/// A sphere or a capsule. Under an uneven scale it stays round, and takes the larger scale.
class RoundShape final : public Shape {
 public:
  RoundShape(Vec3 center, float radius);
  /// `height` is from tip to tip, along the axis of that index.
  RoundShape(Vec3 center, float radius, float height, int axis);

  std::optional<Hit> Cast(const Mat4& world, Vec3 origin, Vec3 direction, float length) const override;
  bool AnyPiece(const Mat4& world, const Extent& near, const PieceVisitor& visit) const override;
  bool Touches(const Mat4& world, const Ball& ball) const override;

 private:
  /// The shape in the world: all within `radius` of a line piece.
  struct Posed {
    Vec3 center;
    Vec3 axis;
    float halfLength;
    float radius;

    /// From the nearest point of the line piece.
    Vec3 OffsetOf(Vec3 point) const;
  };

  Posed Pose(const Mat4& world) const;

  float radius_;
  /// Empty for a sphere.
  std::optional<int> axis_;
};

}  // namespace engine
