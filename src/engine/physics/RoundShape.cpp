/*
 * Answers ray casts, ball tests and requests for convex pieces for spheres and capsules. Each
 * query first has Pose turn the shape into a world-space line piece with a radius, and then works
 * on that alone. A sphere is the case where the piece has length 0, so the same code serves both.
 */
#include "engine/physics/RoundShape.h"

namespace engine {
namespace {

/// After how many steps from `start` the distance from the origin falls to `radius`; unlimited if never.
float StepsToReach(Vec3 start, Vec3 step, float radius) {
  const float stepSquared = glm::dot(step, step);
  if (stepSquared == 0) return kUnlimited;
  // Going by the nearest approach keeps a small, far target from drowning in rounding.
  const float nearest = -glm::dot(start, step) / stepSquared;
  const Vec3 miss = start + step * nearest;
  const float depthSquared = radius * radius - glm::dot(miss, miss);
  if (depthSquared < 0) return kUnlimited;
  // Takes the earlier of the two crossings: from x = -5 with step 1 and radius 2, nearest is 5 and
  // depthSquared 4, which gives 3 steps.
  const float steps = nearest - std::sqrt(depthSquared / stepSquared);
  // A negative count means that the circle or ball was entered behind the start, so there is no
  // entry ahead.
  return steps >= 0 ? steps : kUnlimited;
}

}  // namespace

RoundShape::RoundShape(Vec3 center, float radius) : Shape(center, Vec3(radius), radius), radius_(radius) {}

RoundShape::RoundShape(Vec3 center, float radius, float height, int axis) : RoundShape(center, radius) {
  axis_ = axis;
  // A height below twice the radius counts as a sphere: radius 1 and height 1 give a reach of 1,
  // not 0.5.
  reach_ = halfSize_[axis] = std::max(radius, height / 2);
}

Vec3 RoundShape::Posed::OffsetOf(Vec3 point) const {
  const Vec3 offset = point - center;
  return offset - axis * glm::clamp(glm::dot(offset, axis), -halfLength, halfLength);
}

RoundShape::Posed RoundShape::Pose(const Mat4& world) const {
  const Vec3 center = world * Vec4(center_, 1);
  // The remainder lets Pose ask for the two axes after its own: for axis 2 these are columns 0 and
  // 1.
  const auto scale = [&](int axis) { return glm::length(Vec3(world[axis % 3])); };
  if (!axis_) return {center, kUp, 0, radius_ * std::max(scale(0), std::max(scale(1), scale(2)))};
  const float radius = radius_ * std::max(scale(*axis_ + 1), scale(*axis_ + 2));
  // The line piece ends one radius short of each tip. If scaling makes the radius larger than the
  // scaled reach, the length stops at 0 and a ball is left.
  return {center, Normalized(world[*axis_]), std::max(reach_ * scale(*axis_) - radius, 0.f), radius};
}

std::optional<Shape::Hit> RoundShape::Cast(const Mat4& world, Vec3 origin, Vec3 direction,
                                           float length) const {
  const Posed posed = Pose(world);
  if (glm::length(posed.OffsetOf(origin)) <= posed.radius) return {};
  const Vec3 start = origin - posed.center;
  const auto across = [&](Vec3 v) { return v - posed.axis * glm::dot(v, posed.axis); };

  // Without its part along the axis, the endless cylinder is a circle. A ray parallel to the axis
  // has no step across it and is left to the ends.
  float distance = StepsToReach(across(start), across(direction), posed.radius);
  if (distance != kUnlimited &&
      std::abs(glm::dot(start + direction * distance, posed.axis)) > posed.halfLength) {
    distance = kUnlimited;
  }
  // The balls at both ends lie wholly inside the shape, so taking the smallest distance can never
  // report a hit too early.
  for (const float end : {-posed.halfLength, posed.halfLength}) {
    distance = std::min(distance, StepsToReach(start - posed.axis * end, direction, posed.radius));
  }
  if (distance == kUnlimited || distance > length) return {};
  return Hit{distance, Normalized(posed.OffsetOf(origin + direction * distance))};
}

bool RoundShape::AnyPiece(const Mat4& world, const Extent&, const PieceVisitor& visit) const {
  const Posed posed = Pose(world);
  const Vec3 half = posed.axis * posed.halfLength;
  return visit({{posed.center - half, posed.center + half}, 2, posed.radius});
}

bool RoundShape::Touches(const Mat4& world, const Ball& ball) const {
  const Posed posed = Pose(world);
  return glm::length(posed.OffsetOf(ball.center)) <= posed.radius + ball.radius;
}

}  // namespace engine
