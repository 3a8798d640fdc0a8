#pragma once

#include "forge/creatures/Creature.h"

namespace forge::creatures {

/// The bones of every two-legged creature. Those of a limb are the left one's; add kRightSide for the other.
enum Joint {
  kPelvis,
  kSpine,
  kChest,
  kNeck,
  kHead,
  kJaw,
  kUpperArm,
  kForearm,
  kHand,
  kThigh,
  kCalf,
  kFoot,
};
inline constexpr int kLeftSide = 0, kRightSide = 6;
inline constexpr int kSides[] = {kLeftSide, kRightSide};
/// The sign of x on that side.
inline float Outward(int side) { return side == kLeftSide ? -1 : 1; }

// All trunks are sculpted and dressed at these heights, so that one garment fits every build; the legs are
// shortened afterwards.
inline constexpr float kAnkleY = 2.3f, kKneeY = 12.2f, kHipY = 22, kWaistY = 25, kChestY = 32,
                       kShoulderY = 35;
// An arm is sculpted as a right one that hangs from the origin, and a head round its own middle.
inline const Vec3 kElbow{0.5f, -7.6f, -0.7f}, kWrist{0.6f, -14.4f, 0.3f}, kPalm{0.6f, -16.3f, 0.3f};
inline const Vec3 kHeadPivot{0, -1.6f, -0.7f}, kJawPivot{0, -1.1f, 0.1f};

/// A physique. All creatures of one build share a skeleton and a clip library.
struct Build {
  const char* name;
  /// World units a second, which the strides are made for. The enemy table's speeds are these times the
  /// kind's size.
  float walkSpeed, runSpeed, crawlSpeed;
  float scale = 1;

  /// Half of each width.
  float shoulders, hips;
  /// Half the width and half the depth.
  Vec2 chest, waist;
  /// Where the head turns.
  Vec3 neck{0, 39.2f, 1.3f};
  float headSize = 1.12f;
  float armSize = 1, armGirth = 1, handSize = 1.15f;
  float legLength = 1, legGirth = 1;
  /// Each from 0 to 1.
  float muscle = 0, fat = 0, starved = 0;

  /// Degrees that it stoops.
  float hunch = 18;
  /// How far the arms are held out to clear the body, in arm lengths.
  float armSpread = 0;

  Skeleton MakeSkeleton() const;
  std::string Library() const { return std::string("Models/Enemy/Clips/") + name; }

  // From where each part is sculpted to the model's space.
  Vec3 FromTrunk(Vec3 point) const;
  Vec3 FromHead(Vec3 point) const;
  Vec3 FromArm(int side, Vec3 point) const;
};

extern const Build kWalker, kFrail, kHulk, kFat, kSquat, kGiant, kBrute;
inline const Build* const kBuilds[] = {&kWalker, &kFrail, &kHulk, &kFat, &kSquat, &kGiant, &kBrute};

}  // namespace forge::creatures
