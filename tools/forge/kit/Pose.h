#pragma once

#include "forge/kit/Mesh.h"
#include "forge/kit/Skeleton.h"

namespace forge::kit {

/// A skeleton at one moment. It starts at rest; pose parents before their children.
class Pose {
 public:
  /// Relative to the bone's parent.
  struct Local {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
  };

  /// The skeleton must outlive the pose.
  explicit Pose(const Skeleton& skeleton);

  /// Turns a bone further, about its parent's axes.
  Pose& Turn(int bone, Vec3 degrees);
  Pose& Shift(int bone, Vec3 offset);
  /// The queries below, and so Reach, take no account of scale.
  Pose& Scale(int bone, Vec3 scale);
  /// Sets a bone's rotation in the model's space, whatever its parents do.
  Pose& Orient(int bone, Quat rotation);
  /// Bends the two bones above `end` to bring it as near to `target` as they reach, with the joint between
  /// them pointing towards `bend`. That joint must be a little bent at rest, to show which way it folds.
  Pose& Reach(int end, Vec3 target, Vec3 bend);

  const Local& operator[](int bone) const { return locals_.at(bone); }
  Vec3 Position(int bone) const;
  Quat Rotation(int bone) const;
  /// Where a point of the model at rest has gone, if it follows this bone.
  Vec3 Carry(int bone, Vec3 restPoint) const;
  /// A skinned mesh as it stands in this pose.
  Mesh Deform(const Mesh& mesh) const;

 private:
  const Skeleton* skeleton_;
  std::vector<Local> locals_;
};

}  // namespace forge::kit
