#pragma once

#include <array>

#include "forge/creatures/Blendable.h"
#include "forge/creatures/Flesh.h"

namespace forge::creatures {

/// An animal's pose. Lengths are shares of the height of its body at rest; angles are as in Stance.
struct Posture {
  Vec3 body, bodyTurn;
  /// Shared out along the neck.
  Vec3 neck;
  Vec3 head;
  float jaw = 0;
  /// Moves the foremost pair of feet.
  Vec3 paws;
  /// From 0 to 1: the feet have left the ground and hang, drawn in, from the body.
  float loose = 0;
  Vec3 tail;
  float swell = 0;

  auto Members() { return std::tie(body, bodyTurn, neck, head, jaw, paws, loose, tail, swell); }
};

/// An animal that stays on the ground, with any number of legs, in the making.
struct Beast {
  struct Leg {
    int foot;
    /// When in the cycle it touches down.
    float walkPhase, runPhase;
    bool isForemost = false;
  };

  Skeleton skeleton;
  /// The first bone is the body.
  std::vector<int> neck, tail;
  int head = 0, jaw = 0;
  std::vector<Leg> legs;
  std::vector<int> hitBones;
  Vec3 mouth;

  /// With an empty `skull`, the head is part of the trunk and stays on.
  Sculpture trunk, skull;

  /// In the model's units: how far one cycle carries it, and how high it lifts its feet.
  float walkStride = 0, runStride = 0, lift = 0;
  /// As it threatens, as its bite lands, and dead.
  Posture rearing, striking, dead;

  /// Adds three bones whose names start with `prefix`, and returns the first.
  int AddLeg(const std::string& prefix, int parent, const std::array<Vec3, 3>& joints, Leg leg);
  /// The speeds are the enemy table's.
  Creature Finish(float scale, float walkSpeed, float runSpeed, int triangles) const;
};

}  // namespace forge::creatures
