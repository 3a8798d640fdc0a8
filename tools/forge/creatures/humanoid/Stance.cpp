/*
 * Turns a Stance into a posed skeleton that fits a given build. The trunk is arranged first, and
 * then the arms and legs are stretched towards targets, using the shoulder positions and the chest
 * and pelvis rotations that the trunk has left in the shared Pose. Offsets are scaled by leg or
 * arm length, so one stance suits short and long limbs alike.
 */
#include "forge/creatures/humanoid/Stance.h"

namespace forge::creatures {
namespace {

/// Even at ease the knees are bent this much, in leg lengths.
constexpr float kSag = 0.045f;
/// How far out and forward the left foot stands; the right is as far back.
const Vec3 kBrace(0.07f, 0, 0.15f);

void ArrangeTrunk(const Stance& stance, Pose& pose, const Build& build, const Skeleton& skeleton) {
  Vec3 shift = (stance.hips - kUp * kSag) * LegLength(build);
  const float prone = Ramp(30, 80, stance.hipsTurn.x);
  const float thickness = std::max(build.chest.y, build.waist.y * Lerp(0.7f, 1.1f, prone));
  // A hips.y of -1 lowers the pelvis by a leg length, and limp also takes off the ankle height
  // that this leaves. The body's thickness sets the lowest point, with the waist counting for more
  // as the hips tip from 30 to 80 degrees.
  shift.y = std::max(Lerp(shift.y, shift.y - kAnkleY, stance.limp), thickness - skeleton[kPelvis].position.y);
  pose.Shift(kPelvis, shift).Turn(kPelvis, stance.hipsTurn);

  const Vec3 bend = stance.back + Vec3(build.hunch * (1 - stance.limp), 0, 0);
  // Neck and head together undo nine tenths of the bend: if the back bows 20 degrees, they turn
  // back 18 and the head ends up bowed by 2.
  const Vec3 look = stance.head - bend * 0.9f;
  pose.Turn(kSpine, bend * 0.45f)
      .Turn(kChest, bend * 0.55f)
      .Turn(kNeck, look * 0.35f)
      .Turn(kHead, look * 0.65f);
  pose.Turn(kJaw, {stance.jaw, 0, 0});
  const Vec3 swollen = Vec3(1) + Vec3(1, 0.3f, 1) * stance.swell;
  pose.Scale(kSpine, swollen).Scale(kChest, 1.f / glm::sqrt(swollen));
}

void ArrangeArm(int side, Vec3 hand, Pose& pose, const Build& build) {
  const float length = glm::length(kWrist) * build.armSize, out = Outward(side);
  // Only a lowered arm needs to clear the belly.
  const float spread = build.armSpread * Ramp(0.9f, 0.2f, hand.y);
  const Vec3 atEase(0.14f + spread, -0.88f + spread * 0.3f, 0.2f);
  // On its way from one key to the next, a hand swings round the shoulder instead of through it.
  constexpr float kNearest = 0.7f;
  hand += atEase;
  // A hand closer than 0.7 arm lengths to the shoulder is pushed forward by what it lacks. The
  // push fades out for hands behind the body, down to nothing at z -0.4.
  hand.z += std::max(kNearest - glm::length(hand), 0.f) * Ramp(-0.4f, 0, hand.z);
  Vec3 target = pose.Position(kUpperArm + side) + hand * Vec3(out, 1, 1) * length;
  const float clearance = 1.3f * build.handSize * build.armSize;
  const float grounded = Ramp(4 * clearance, clearance, target.y);
  target.y = std::max(target.y, clearance);
  pose.Reach(kHand + side, target,
             pose.Rotation(kChest) * Vec3(out * 0.75f, -0.35f, -0.55f) + kUp * grounded * 0.8f);

  // A hand near the ground lies along it instead of digging in.
  const Vec3 pointing = pose.Rotation(kHand + side) * -kUp;
  const Quat flat = engine::RotationBetween(pointing, {pointing.x, std::max(pointing.y, 0.f), pointing.z});
  pose.Orient(kHand + side, engine::Blend({}, flat, grounded) * pose.Rotation(kHand + side));
}

void ArrangeLeg(int side, Vec3 foot, float toes, float limp, Pose& pose, const Build& build,
                const Skeleton& skeleton) {
  const float out = Outward(side);
  // Measured from the foot's place in the skeleton, not in the pose, so the feet stay planted
  // while the hips move.
  const Vec3 target = skeleton[kFoot + side].position + foot * Vec3(out, 1, 1) * LegLength(build);
  const Quat hips = pose.Rotation(kPelvis);
  Vec3 knee = hips * Vec3(out * (0.2f + limp), 0.15f, 1);
  knee.y = Lerp(knee.y, std::max(knee.y, 0.f), limp);
  pose.Reach(kFoot + side, target, knee).Orient(kFoot + side, FromEuler({toes, out * 10, 0}));
}

}  // namespace

float LegLength(const Build& build) { return build.FromTrunk(kUp * kHipY).y - kAnkleY; }

Stance Stance::Mirrored() const {
  Stance other = *this;
  other.hips.x = -hips.x;
  // A mirror image keeps the bow but reverses turn and lean. Hands and feet need only a swap,
  // since their x already points away from the body.
  for (Vec3* turn : {&other.hipsTurn, &other.back, &other.head}) *turn *= Vec3(1, -1, -1);
  std::swap(other.handL, other.handR);
  std::swap(other.footL, other.footR);
  std::swap(other.toesL, other.toesR);
  return other;
}

void Stance::Arrange(Pose& pose, const Build& build, const Skeleton& skeleton) const {
  ArrangeTrunk(*this, pose, build, skeleton);
  ArrangeArm(kLeftSide, handL, pose, build);
  ArrangeArm(kRightSide, handR, pose, build);
  // Has to follow ArrangeArm, which sets the hand's orientation.
  pose.Turn(kHand + kRightSide, {wrist, 0, 0});
  pose.Orient(kHand, engine::Blend(pose.Rotation(kHand), {}, guard));
  const Vec3 brace = kBrace * (1 - std::max(square, limp));
  ArrangeLeg(kLeftSide, footL + brace, toesL, limp, pose, build, skeleton);
  ArrangeLeg(kRightSide, footR + brace * Vec3(1, 1, -1), toesR, limp, pose, build, skeleton);
}

}  // namespace forge::creatures
