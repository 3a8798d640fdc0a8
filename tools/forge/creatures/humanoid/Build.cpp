/*
 * Holds the measurements of seven builds and turns points from the shared sculpting space into a
 * build's own proportions. FromTrunk shortens the legs; FromHead and FromArm start from it, so
 * head and shoulders sink with the trunk. MakeSkeleton sends each joint through these three
 * functions, and Figure::Finish moves the meshes the same way, so flesh and bones stay aligned
 * when a proportion changes.
 */
#include "forge/creatures/humanoid/Build.h"

namespace forge::creatures {

// clang-format off
const Build kWalker{.name = "Walker", .walkSpeed = 20, .runSpeed = 42, .crawlSpeed = 9, .scale = 1.04f,
    .shoulders = 5.3f, .hips = 2.35f, .chest = {4.3f, 3.0f}, .waist = {3.4f, 2.5f},
    .armSize = 1.04f, .armGirth = 1.05f, .legGirth = 1.05f, .muscle = 0.25f, .starved = 0.4f};

// Fields left out take the defaults of the struct, here a headSize of 1.12 and a legLength of 1.
// Designated initializers must keep the order in which the fields are declared.
const Build kFrail{.name = "Frail", .walkSpeed = 24, .runSpeed = 52, .crawlSpeed = 11, .scale = 1,
    .shoulders = 4.5f, .hips = 2.05f, .chest = {3.7f, 2.8f}, .waist = {2.2f, 1.55f}, .neck = {0, 39.2f, 2},
    .armSize = 1.14f, .armGirth = 0.68f, .handSize = 1.2f, .legGirth = 0.72f, .starved = 1, .hunch = 34};

const Build kHulk{.name = "Hulk", .walkSpeed = 18, .runSpeed = 38, .crawlSpeed = 9, .scale = 1.36f,
    .shoulders = 8.3f, .hips = 3, .chest = {6.6f, 4.4f}, .waist = {4.3f, 3.3f}, .neck = {0, 38.6f, 3.2f},
    .headSize = 0.98f, .armSize = 1.24f, .armGirth = 1.5f, .handSize = 1.35f, .legLength = 0.86f, .legGirth = 1.42f,
    .muscle = 1, .hunch = 20, .armSpread = 0.12f};

const Build kFat{.name = "Fat", .walkSpeed = 15, .runSpeed = 30, .crawlSpeed = 7, .scale = 1.28f,
    .shoulders = 7.2f, .hips = 3.7f, .chest = {6.2f, 4.6f}, .waist = {7.6f, 7.2f}, .neck = {0, 38.6f, 1.8f},
    .headSize = 1.05f, .armSize = 1.02f, .armGirth = 1.55f, .handSize = 1.25f, .legLength = 0.74f, .legGirth = 1.62f,
    .fat = 1, .hunch = 3, .armSpread = 0.32f};

const Build kSquat{.name = "Squat", .walkSpeed = 20, .runSpeed = 40, .crawlSpeed = 9, .scale = 0.92f,
    .shoulders = 7.2f, .hips = 3.9f, .chest = {6.4f, 5.2f}, .waist = {8.2f, 7.8f}, .neck = {0, 38.6f, 2.2f},
    .headSize = 1.55f, .armSize = 0.85f, .armGirth = 1.5f, .handSize = 1.4f, .legLength = 0.55f, .legGirth = 1.5f,
    .fat = 1, .hunch = 4, .armSpread = 0.45f};

const Build kGiant{.name = "Giant", .walkSpeed = 17, .runSpeed = 32, .crawlSpeed = 8, .scale = 2,
    .shoulders = 7.5f, .hips = 2.8f, .chest = {6, 4}, .waist = {3.7f, 2.9f}, .neck = {0, 39, 2.6f},
    .headSize = 0.98f, .armSize = 1.25f, .armGirth = 1.25f, .handSize = 1.3f, .legLength = 0.95f, .legGirth = 1.3f,
    .muscle = 1, .starved = 0.2f, .hunch = 16, .armSpread = 0.1f};

const Build kBrute{.name = "Brute", .walkSpeed = 16, .runSpeed = 32, .crawlSpeed = 8, .scale = 1.85f,
    .shoulders = 8.6f, .hips = 2.9f, .chest = {6.8f, 4.6f}, .waist = {4, 3.2f}, .neck = {0, 37.8f, 3.8f},
    .headSize = 0.98f, .armSize = 1.2f, .armGirth = 1.65f, .handSize = 2.5f, .legLength = 0.8f, .legGirth = 1.3f,
    .muscle = 1, .hunch = 20, .armSpread = 0.25f};
// clang-format on

Vec3 Build::FromTrunk(Vec3 point) const {
  // Squeezes the stretch from the ankle (2.3) to just under the hip (20) and shifts what is above
  // it as one rigid piece, while feet stay put. With legLength 0.55 the knee drops from 12.2 to
  // 7.7 and the hip from 22 to 14.0.
  point.y -= (glm::clamp(point.y, kAnkleY, kHipY - 2) - kAnkleY) * (1 - legLength);
  return point;
}

// The head pivot lands exactly on the lowered neck, whatever headSize is, because scaling is done
// around that pivot.
Vec3 Build::FromHead(Vec3 point) const { return FromTrunk(neck) + (point - kHeadPivot) * headSize; }

Vec3 Build::FromArm(int side, Vec3 point) const {
  // Worked out for the right side, then x is negated for the left, so shoulder offset and arm
  // shape are mirrored together.
  return (FromTrunk({shoulders, kShoulderY, 0}) + point * armSize) * Vec3(Outward(side), 1, 1);
}

Skeleton Build::MakeSkeleton() const {
  Skeleton bones;
  // The order of the calls must match Joint, since parents are given by those indices. Each side
  // adds six bones, which is why kRightSide is 6: the right forearm names 6 + 6 = 12 as its
  // parent.
  bones.Add("Bip001 Pelvis", Skeleton::kNone, FromTrunk({0, kHipY, 0}));
  bones.Add("Bip001 Spine", kPelvis, FromTrunk({0, kWaistY, -0.5f}));
  bones.Add("Bip001 Spine1", kSpine, FromTrunk({0, 29.5f, -0.5f}));
  bones.Add("Bip001 Neck", kChest, FromTrunk({0, 36.3f, neck.z * 0.3f}));
  bones.Add("Bip001 Head", kNeck, FromHead(kHeadPivot));
  bones.Add("Bip001 Jaw", kHead, FromHead(kJawPivot));
  for (const int side : kSides) {
    const std::string prefix = side == kLeftSide ? "Bip001 L " : "Bip001 R ";
    const float x = hips * Outward(side);
    bones.Add(prefix + "UpperArm", kChest, FromArm(side, {}));
    bones.Add(prefix + "Forearm", kUpperArm + side, FromArm(side, kElbow));
    bones.Add(prefix + "Hand", kForearm + side, FromArm(side, kWrist));
    bones.Add(prefix + "Thigh", kPelvis, FromTrunk({x, kHipY, 0}));
    bones.Add(prefix + "Calf", kThigh + side, FromTrunk({x * 1.15f, kKneeY, 0.6f}));
    bones.Add(prefix + "Foot", kCalf + side, FromTrunk({x * 1.3f, kAnkleY, -0.3f}));
  }
  return bones;
}

}  // namespace forge::creatures
