#pragma once

#include "forge/creatures/Blendable.h"
#include "forge/creatures/humanoid/Build.h"

namespace forge::creatures {

/// A pose in terms that suit every build. All zeros is standing at ease, and stances can be added together.
/// Angles are degrees (x bows, y turns right, z leans left); for a limb, x points away from the body.
struct Stance {
  /// In leg lengths; a y of -1 lies on the ground.
  Vec3 hips;
  Vec3 hipsTurn, back;
  /// The head stays level by itself as the back bends.
  Vec3 head;
  float jaw = 0;
  /// From where they hang, in arm lengths along the model's axes: {0, 0.9, 0.9} is straight ahead.
  Vec3 handL, handR;
  /// From where they stand, in leg lengths.
  Vec3 footL, footR;
  /// Degrees that the toes point down.
  float toesL = 0, toesR = 0;
  /// Degrees that the right hand tips forward what it holds.
  float wrist = 0;
  /// From 0 to 1: the left hand is kept upright, to carry a shield.
  float guard = 0;
  /// From 0 to 1: lying, with the stoop gone and the knees fallen apart.
  float limp = 0;
  /// From 0 to 1: the feet are side by side, not braced one before the other.
  float square = 0;
  /// How much the belly has grown.
  float swell = 0;

  auto Members() {
    return std::tie(hips, hipsTurn, back, head, jaw, handL, handR, footL, footR, toesL, toesR, wrist, guard,
                    limp, square, swell);
  }
  /// The same on the other side.
  Stance Mirrored() const;
  void Arrange(Pose& pose, const Build& build, const Skeleton& skeleton) const;
};

/// From hip to ankle, in the model's units.
float LegLength(const Build& build);

}  // namespace forge::creatures
