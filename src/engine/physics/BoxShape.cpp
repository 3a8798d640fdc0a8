/*
 * Casts a ray against a box by taking it into the box's space and clipping it against the two
 * faces of each axis. The direction keeps its length's scaling there, so distances along it hold
 * in the world too.
 */
#include "engine/physics/BoxShape.h"

namespace engine {

std::optional<Shape::Hit> BoxShape::Cast(const Mat4& world, Vec3 origin, Vec3 direction, float length) const {
  const glm::mat3 axes(world);
  if (glm::determinant(axes) == 0) return {};
  const glm::mat3 toLocal = glm::inverse(axes);
  const Vec3 start = toLocal * (origin - Vec3(world[3])) - center_;
  const Vec3 step = toLocal * direction;

  float enter = 0, leave = length;
  Vec3 face;
  for (int axis = 0; axis < 3; ++axis) {
    if (step[axis] == 0) {
      if (std::abs(start[axis]) > halfSize_[axis]) return {};
      continue;
    }
    const float farSide = std::copysign(halfSize_[axis], step[axis]);
    leave = std::min(leave, (farSide - start[axis]) / step[axis]);
    if (const float distance = (-farSide - start[axis]) / step[axis]; distance > enter) {
      enter = distance;
      face = Vec3(0);
      face[axis] = -glm::sign(step[axis]);
    }
  }
  // An entry of 0 means that the ray starts inside the box or that the box is not ahead of it.
  if (enter == 0 || enter > leave) return {};
  return Hit{enter, glm::normalize(face * toLocal)};
}

bool BoxShape::AnyPiece(const Mat4& world, const Extent&, const PieceVisitor& visit) const {
  return visit(Box(world));
}

}  // namespace engine
