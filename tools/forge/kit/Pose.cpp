/*
 * Keeps one local transform per bone and works out places in the model by following the parent
 * links at each query; nothing is cached. Orient and Reach read the parents' present rotations to
 * find the locals they write, so turning a parent afterwards carries the bone along with it.
 * Deform puts mesh vertices through the same queries.
 */
#include "forge/kit/Pose.h"

#include <stdexcept>

namespace forge::kit {

Pose::Pose(const Skeleton& skeleton) : skeleton_(&skeleton) {
  for (int bone = 0; bone < skeleton.Count(); ++bone) locals_.push_back({skeleton.Offset(bone)});
}

Pose& Pose::Turn(int bone, Vec3 degrees) {
  locals_.at(bone).rotation = FromEuler(degrees) * locals_.at(bone).rotation;
  return *this;
}

Pose& Pose::Shift(int bone, Vec3 offset) {
  locals_.at(bone).position += offset;
  return *this;
}

Pose& Pose::Scale(int bone, Vec3 scale) {
  locals_.at(bone).scale = scale;
  return *this;
}

Pose& Pose::Orient(int bone, Quat rotation) {
  // Undoing the parent's rotation leaves the part this bone must add, replacing any earlier Turn.
  locals_.at(bone).rotation = glm::normalize(glm::inverse(Rotation((*skeleton_)[bone].parent)) * rotation);
  return *this;
}

Pose& Pose::Reach(int end, Vec3 target, Vec3 bend) {
  const int lower = (*skeleton_)[end].parent, upper = (*skeleton_)[lower].parent;
  const Vec3 first = skeleton_->Offset(lower), second = skeleton_->Offset(end);
  const Vec3 restHinge = Normalized(glm::cross(glm::normalize(first), glm::normalize(second)));
  if (restHinge == Vec3(0))
    throw std::invalid_argument("bend " + (*skeleton_)[lower].name + " a little at rest");

  const Vec3 root = Position(upper), direction = Normalized(target - root);
  const float a = glm::length(first), b = glm::length(second);
  // Stopping just short of straight and of fully folded keeps a real triangle to solve, even when
  // the target is out of reach.
  const float span = glm::clamp(glm::distance(root, target), std::abs(a - b) + 0.02f * a, (a + b) * 0.999f);
  // The law of cosines: with both bones 5 long and a span of 8, the joint lies 4 along the line
  // and 3 out from it.
  const float along = (a * a - b * b + span * span) / (2 * span);
  const Vec3 hinge = Normalized(glm::cross(bend, direction));
  const Vec3 joint =
      direction * along + glm::cross(direction, hinge) * std::sqrt(std::max(a * a - along * along, 0.f));

  const auto swing = [&](Vec3 rest, Vec3 now) {
    return engine::LookRotation(glm::normalize(now), hinge) *
           glm::inverse(engine::LookRotation(glm::normalize(rest), restHinge));
  };
  // The upper bone goes first, because orienting the lower one reads its new rotation.
  return Orient(upper, swing(first, joint)).Orient(lower, swing(second, direction * span - joint));
}

Vec3 Pose::Position(int bone) const {
  Vec3 position(0);
  for (; bone != Skeleton::kNone; bone = (*skeleton_)[bone].parent) {
    position = locals_[bone].position + locals_[bone].rotation * position;
  }
  return position;
}

Quat Pose::Rotation(int bone) const {
  return bone == Skeleton::kNone ? Quat() : Rotation((*skeleton_)[bone].parent) * locals_[bone].rotation;
}

Vec3 Pose::Carry(int bone, Vec3 restPoint) const {
  return Position(bone) + Rotation(bone) * (restPoint - (*skeleton_)[bone].position);
}

Mesh Pose::Deform(const Mesh& mesh) const {
  return mesh.Changed([this](Vertex& vertex) {
    Vec3 position(0), normal(0);
    // All four slots are looked up whatever their weight, so unused ones need a valid bone too.
    // The weights should add up to 1, or the point is pulled towards or away from the origin.
    for (int slot = 0; slot < 4; ++slot) {
      position += Carry(vertex.bones[slot], vertex.position) * vertex.weights[slot];
      normal += Rotation(vertex.bones[slot]) * vertex.normal * vertex.weights[slot];
    }
    vertex = {position, Normalized(normal), vertex.uv, vertex.color};
  });
}

}  // namespace forge::kit
