/*
 * A box that rays meet from outside and that forms a single convex piece.
 */
#pragma once

#include "engine/physics/Shape.h"

namespace engine {

class BoxShape final : public Shape {
 public:
  // A negative size counts as its absolute value.
  BoxShape(Vec3 center, Vec3 size) : Shape(center, glm::abs(size) / 2.f, glm::length(size) / 2) {}

  std::optional<Hit> Cast(const Mat4& world, Vec3 origin, Vec3 direction, float length) const override;
  bool AnyPiece(const Mat4& world, const Extent& near, const PieceVisitor& visit) const override;
};

}  // namespace engine
