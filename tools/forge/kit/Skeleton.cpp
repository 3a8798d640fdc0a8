/*
 * Keeps bones in a flat list where a bone's number is its index, and takes a parent only if it is
 * already there, so a walk by number meets parents before children.
 */
#include "forge/kit/Skeleton.h"

#include <stdexcept>

namespace forge::kit {

int Skeleton::Add(std::string name, int parent, Vec3 position) {
  if (Find(name) != kNone) throw std::invalid_argument("two bones are named " + name);
  if (parent >= Count()) throw std::invalid_argument("add the parent of " + name + " first");
  bones_.push_back({std::move(name), parent, position});
  return Count() - 1;
}

int Skeleton::Find(std::string_view name) const {
  for (int bone = 0; bone < Count(); ++bone) {
    if (bones_[bone].name == name) return bone;
  }
  return kNone;
}

Vec3 Skeleton::Offset(int bone) const {
  const Bone& child = bones_.at(bone);
  // A root's offset is its position from the model's origin.
  return child.parent == kNone ? child.position : child.position - bones_[child.parent].position;
}

}  // namespace forge::kit
