#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "forge/kit/Space.h"

namespace forge::kit {

/// The named, movable nodes of a model: joints, sliding parts, muzzles. At rest none is turned, so each has
/// the model's own axes.
class Skeleton {
 public:
  static constexpr int kNone = -1;

  struct Bone {
    std::string name;
    int parent;
    /// At rest, in the model's space.
    Vec3 position;
  };

  /// Returns the new bone's number. Names must be unique.
  int Add(std::string name, int parent, Vec3 position);
  /// kNone when there is no such bone.
  int Find(std::string_view name) const;

  int Count() const { return static_cast<int>(bones_.size()); }
  const Bone& operator[](int bone) const { return bones_.at(bone); }
  /// From its parent, at rest.
  Vec3 Offset(int bone) const;

 private:
  std::vector<Bone> bones_;
};

}  // namespace forge::kit
