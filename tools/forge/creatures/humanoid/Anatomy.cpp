/*
 * Builds the bare body out of soft blends of simple solids, sized by the figure's build. The trunk
 * sculpture also takes the legs, belly and neck, while each arm and the head have sculptures of
 * their own. Choosing a bone with On applies to the shapes that follow, so a joint moves the right
 * flesh. Shapes act in the order they are written: flesh is laid down first, then hollows are cut,
 * and what sits in a hollow comes last.
 */
#include "forge/creatures/humanoid/Figure.h"
#include "forge/kit/Noise.h"

namespace forge::creatures {
namespace {

const Paint kHollow = Plain(0x21141c);

/// The gaps between the ribs, which slope down and away from the breastbone.
Shape RibGaps(Vec2 chest) {
  // Before the tilt, a gap starts 0.8 from the middle whatever the chest's width and ends 2 beyond
  // its side. The four lie at heights 27.9 to 31.35.
  const Shape gap =
      Block({chest.x * 0.5f + 1.4f, 27.9f, 0}, {chest.x * 0.5f + 0.6f, 0.2f, 9}, 0.15f, {0, 0, -16});
  return gap.Repeated({0, 1.15f, 0}, 4).Mirrored();
}

/// Teeth round the front of a jaw whose gum is at `gum`, pointing along y by `length`.
void AddTeeth(Sculpture& head, Vec3 gum, float width, float length, float fangs) {
  constexpr int kTeeth = 8;
  for (int tooth = 0; tooth < kTeeth; ++tooth) {
    const float angle = Lerp(-1.3f, 1.3f, tooth / (kTeeth - 1.f));
    const bool isCanine = tooth == 1 || tooth == kTeeth - 2;
    // The sign of the length goes into the hash too, so that upper and lower rows don't have
    // matching teeth.
    const float reach = length * (isCanine ? fangs : Lerp(0.6f, 1.1f, Hash(tooth, length > 0)));
    // An arc with its front at the gum: at 1.3 radians the outermost teeth sit about 0.73 further
    // back.
    const Vec3 root = gum + Vec3(std::sin(angle) * width, 0, std::cos(angle) - 1);
    head.Add(Limb(root, 0.21f, root + Vec3(0, reach, 0.06f), 0.12f), Ivory());
  }
}

}  // namespace

void Figure::SculptTrunk() {
  const auto [w, d] = std::pair(build.chest.x, build.chest.y);
  // Fat fills out the neck and shoulders almost as muscle does: fat 1 with muscle 0.3 gives 0.9.
  const float muscle = build.muscle, bulk = std::max(muscle, build.fat * 0.9f);
  for (const int side : kSides) SculptLeg(side);
  trunk.On(kPelvis)
      .Add(Egg({0, 23.2f, -0.1f}, {build.hips + 1.35f * build.legGirth, 2.9f, 2.3f * build.legGirth}), skin,
           0.8f)
      .Add(Ball({build.hips * 0.8f, 21.9f, -0.9f * build.legGirth}, 1.9f * build.legGirth).Mirrored(), skin,
           0.5f);
  trunk.On(kChest)
      .Add(Egg({0, 31.8f, 0.1f}, {w, 4.5f, d}), skin)
      .Add(Egg({w * 0.42f, 33.8f, -d * 0.42f}, {w * 0.6f, 2.7f + muscle * 1.2f, d * 0.62f}).Mirrored(), skin,
           0.8f)
      .Add(Limb({0, 36.4f + bulk * 0.9f, -0.8f}, 1.2f + bulk * 1.5f, {build.shoulders - 0.5f, kShoulderY, 0},
                1.3f + bulk * 0.7f)
               .Mirrored(),
           skin, 1)
      .Add(Egg({w * 0.46f, 33.1f - build.fat, d * 0.62f}, {w * 0.48f, 1.6f + bulk * 0.8f, 1 + bulk * 1.3f},
               {-12, 14, 8})
               .Mirrored(),
           skin, 0.45f)
      .Add(Limb({0.6f, 35.4f, d * 0.6f}, 0.38f, {build.shoulders - 0.8f, 36, 0.8f}, 0.4f).Mirrored(), skin,
           0.5f)
      .Add(Ball({0, 29.5f, -d + 0.15f}, 0.5f).Repeated({0, 1.3f, -0.06f}, 5), skin, 0.5f);
  SculptBelly();
  trunk.On(kNeck)
      .Add(Limb({0, 35.6f, 0}, 1.45f + bulk, build.neck + kUp * 0.4f, 1.15f + bulk * 0.5f), skin, 0.7f)
      .Add(Limb({0.35f, 35.5f, d * 0.6f}, 0.33f, build.neck + Vec3(1.1f, 0, 0.2f), 0.4f).Mirrored(), skin,
           0.3f);
  // Comes last, since it presses grooves into the finished chest; the more starved, the deeper.
  if (build.starved > 0.3f) {
    trunk.Coat(RibGaps(build.chest), -0.16f * build.starved, skin.Over(0x35303c, [](Vec3) { return 0.35f; }));
  }
}

void Figure::SculptBelly() {
  const auto [w, d] = std::pair(build.waist.x, build.waist.y);
  trunk.On(kSpine);
  // Any fat hides the muscles, so a fat build returns before they are considered. The navel is cut
  // after the belly whose surface it sits on.
  if (build.fat > 0) {
    trunk.Add(Egg({0, 26.6f, d * 0.27f}, {w, 6.1f, d}), skin, 0.7f)
        .Add(Egg({0, 23.8f, 0.3f}, {w * 1.02f, 2.1f, d * 0.8f}), skin, 0.4f)
        .Carve(Ball(Front(0, 25.2f), 0.55f), 0.5f, kHollow);
    return;
  }
  trunk.Add(Egg({0, 26.8f, 0}, {w, 4.2f, d}), skin, 1.2f);
  if (build.muscle < 0.5f) return;
  // Three mirrored rows make six blocks, each row 1.8 higher and 0.36 further forward than the
  // last.
  trunk.Add(Block({1.15f, 24.9f, d - 0.65f}, {1.02f, 0.8f, 0.85f}, 0.7f)
                .Repeated({0.05f, 1.8f, 0.36f}, 3)
                .Mirrored(),
            skin, 0.25f);
  // Tied to the chest and not the spine, as these flanks run up to the ribcage.
  trunk.On(kChest).Add(
      Limb({w * 0.6f, 27.5f, -0.8f}, 1.4f, {build.chest.x * 0.8f, 32.5f, -1}, 2.4f).Mirrored(), skin, 0.5f);
}

// The leg widens as it goes down: hips of 2 put the knee at 2.3 and the ankle at 2.6 from the
// middle. Feet grow more slowly than legs, so a girth of 2 gives a foot size of 1.45.
void Figure::SculptLeg(int side) {
  const float g = build.legGirth, x = build.hips * Outward(side), footSize = 0.55f + 0.45f * g;
  const Vec3 hip(x, kHipY, 0), knee(x * 1.15f, kKneeY, 0.6f), ankle(x * 1.3f, kAnkleY, -0.3f);
  trunk.On(kThigh + side)
      .Add(Limb(hip - kUp * 0.8f, 2.05f * g, knee, 1.35f * g), skin)
      .Add(Egg(Lerp(hip, knee, 0.48f) + Vec3(0, 0, 0.55f * g), {1.75f * g, 4.3f, 1.8f * g}), skin, 0.4f);
  trunk.On(kCalf + side)
      .Add(Limb(knee, 1.3f * g, ankle, 0.6f + 0.3f * g), skin, 0.3f)
      .Add(Egg(knee + Vec3(0, 0.1f, g), {1, 1.2f, 0.8f}), skin, 0.35f)
      .Add(Egg(Lerp(knee, ankle, 0.33f) - Vec3(0, 0, 0.5f * g), {1.4f * g, 3, 1.5f * g}), skin, 0.5f);
  const Shape foot =
      Limb({0, 1, -0.5f}, 1.1f, {0, 2, 0}, 0.95f)
          .With(Limb({0, 1.3f, 0.4f}, 1.05f, {0, 0.5f, 2.9f}, 0.85f).Scaled({1.35f, 1, 1}), 0.5f)
          .With(Ball({-0.9f, 0.42f, 3.7f}, 0.42f).Repeated({0.62f, 0, 0}, 4), 0.15f);
  // The cut at ground level makes the sole flat; the heel, with radius 1.1 at height 1, would
  // otherwise reach 0.1 below it. Height is not scaled, so larger feet still stand on the ground.
  trunk.On(kFoot + side)
      .Add(foot.Scaled({footSize, 1, footSize}).At({ankle.x, 0, ankle.z}).Within(Beyond({}, kUp)), skin,
           0.4f);
}

// For shapes drawn round a wrist at the origin, for a hand of size 1. Scaling and turning must
// come before the move, or they would shift the hand off the arm.
Shape Figure::AtWrist(const Shape& shape) const {
  return shape.Scaled(build.handSize).Turned(Vec3(0, 30, 0)).At(kWrist);
}

// In the space that AtWrist expects. Finger 1 is the longest, ending at -4.41, and finger 3 the
// shortest at -3.99. SculptArm and Claws both use it, so a change here moves fingers and claws
// together.
Vec3 Figure::Fingertip(int finger) {
  return {(finger - 1.5f) * 1.02f, -4.5f + 0.3f * std::abs(finger - 1.3f), -1.2f};
}

// Both arms are built from the same coordinates; `side` picks the sculpture and the bones, and
// nothing is mirrored here.
void Figure::SculptArm(int side) {
  // More muscle means bigger bulges and tighter seams between them: from 0 to 1 the blend shrinks
  // from 0.6 to 0.25, which makes the muscles stand apart.
  const float g = build.armGirth, swell = 1 + 0.16f * build.muscle, seam = 0.6f - 0.35f * build.muscle;
  Sculpture& arm = Arm(side);
  arm.On(kUpperArm + side)
      .Add(Limb({0, -0.4f, 0}, 1.3f * g, kElbow, g), skin)
      .Add(Egg({0, -0.9f, 0}, Vec3(1.55f * g, 1 + 1.15f * g, 1.6f * g) * swell), skin, seam)
      .Add(Egg({0.3f, -4.4f, 0.2f * g}, Vec3(1.12f * g, 2.3f, 1.25f * g) * swell), skin, seam)
      .Add(Egg({0.4f, -3.9f, -0.75f * g}, Vec3(g, 2.3f, 0.9f * g) * swell), skin, seam);
  arm.On(kForearm + side)
      .Add(Limb(kElbow, 0.95f * g, kWrist, 0.3f * g + 0.42f * build.handSize), skin, 0.3f)
      .Add(Ball(kElbow - kForward * 0.6f * g, 0.7f), skin, 0.3f)
      .Add(Egg(Lerp(kElbow, kWrist, 0.33f), Vec3(1.2f * g, 2.4f, 1.15f * g) * swell), skin, 0.5f);

  const float thick = 0.27f + 0.08f * g;
  arm.On(kHand + side)
      .Add(AtWrist(Block({0, -1.3f, 0}, {1.1f, 1.25f, 0.5f}, 0.48f)), skin, 0.5f)
      .Add(AtWrist(Chain(
               {{{-0.7f, -0.7f, -0.1f}, 0.5f}, {{-1.8f, -1.6f, -0.5f}, thick}, {{-2, -2.7f, -1.1f}, 0.22f}})),
           skin, 0.25f);
  for (int finger = 0; finger < 4; ++finger) {
    // Knuckles sit at 0.56 of the tip's sideways distance and joints at 0.86, so the fingers fan
    // out.
    const Vec3 tip = Fingertip(finger), knuckle(tip.x * 0.56f, -2.3f, 0.1f),
               joint(tip.x * 0.86f, tip.y + 0.9f, 0);
    arm.Add(AtWrist(Chain({{knuckle, thick + 0.05f}, {joint, thick - 0.03f}, {tip, 0.2f}})), skin, 0.1f);
  }
}

void Figure::SculptSkull(Face face, const Paint& eyes) {
  const float brow = 0.42f + 0.16f * build.muscle, fat = build.fat;
  // The sockets are cut and darkened before the eyeballs go in, and the pupils are painted on
  // those; in another order the cut would remove the eyes or the dark would cover them.
  head.On(kHead)
      .Add(Egg({0, 0.75f, -0.2f}, {2.35f, 2.45f - 0.25f * build.muscle, 2.8f}), skin)
      .Add(Egg({0, -0.7f, 0.9f}, {1.85f + fat * 0.4f, 1.5f, 1.7f}), skin, 0.5f)
      .Add(Egg({0, -1.45f, 1.85f}, {1.25f, 0.62f, 1.02f}), skin, 0.4f)
      .Add(Egg({1.5f, -0.75f, 1.7f}, {0.72f, 0.48f, 0.8f}, {0, 0, 20}).Mirrored(), skin, 0.3f)
      .Carve(Egg({2.75f, 1, 1.3f}, {0.7f, 0.9f, 0.9f}).Mirrored(), 0.4f)
      .Carve(Egg({0.98f, 0.08f, 2.6f}, {0.72f, 0.6f, 0.8f}).Mirrored(), 0.25f)
      .Stain(Egg({1, -0.02f, 2.1f}, {0.86f, 0.72f, 0.9f}).Mirrored(), kHollow, 0.22f, 0.92f)
      .Add(Egg({0.97f, 0.05f, 1.88f}, {0.44f, 0.34f, 0.4f}, {0, 0, 12}).Mirrored(), eyes)
      .Stain(Ball({0.93f, 0.02f, 2.3f}, 0.11f).Mirrored(), kHollow, 0, 0.7f)
      .Add(Limb({0.3f, 0.55f, 2.4f}, brow, {1.65f, 1.05f, 1.85f}, brow * 0.9f).Mirrored(), skin, 0.22f)
      .Stain(Block({0, 1.55f, 2.3f}, {1.2f, 0.04f, 0.8f}).Repeated({0, 0.36f, 0}, 2).Ragged(0.12f, 0.8f),
             kHollow, 0.03f, 0.3f);
  // Sunken cheeks need a fat of exactly 0; the slightest amount fills them.
  if (fat == 0) head.Carve(Egg({2.15f, -1.75f, 1.45f}, {0.7f, 0.7f, 0.9f}).Mirrored(), 0.35f);
  if (face != Face::kSkull)
    head.Add(Egg({2.38f, -0.15f, -0.1f}, {0.26f, 0.78f, 0.5f}, {-10, -25, -12}).Mirrored(), skin, 0.12f);
  // A human face gets a nose with painted nostrils; the others, fanged ones included, get two open
  // slits.
  if (face == Face::kHuman) {
    head.Add(Limb({0, 0.2f, 2.5f}, 0.22f, {0, -0.78f, 2.95f}, 0.33f), skin, 0.2f)
        .Add(Ball({0.33f, -0.92f, 2.7f}, 0.25f).Mirrored(), skin, 0.1f)
        .Stain(Ball({0.24f, -1.13f, 2.92f}, 0.17f).Mirrored(), kHollow);
  } else {
    head.Carve(Limb({0.05f, -0.4f, 2.7f}, 0.15f, {0.22f, -0.95f, 2.7f}, 0.28f).Mirrored(), 0.1f, kHollow);
  }
}

void Figure::SculptJaws(Face face) {
  const float heavy = 0.14f * build.muscle + 0.2f * build.fat;
  // With fangs, the lower canines are 0.36 * 2.6, about 0.94 long, and the upper 1.04; without,
  // 0.43 and 0.48.
  const float fangs = face == Face::kFanged ? 2.6f : 1.2f;
  head.On(kJaw)
      .Add(Chain({{{1.65f, -1.1f, 0}, 0.5f},
                  {{1.5f + heavy, -2.75f, 0.6f}, 0.48f + heavy},
                  {{0.45f, -3.75f, 2.15f}, 0.52f + heavy}})
               .Mirrored(),
           skin, 0.3f)
      .Add(Egg({0, -2.7f, 0.7f}, {1.45f, 1.25f, 1.5f}), skin, 0.4f);
  if (build.fat > 0) head.Add(Egg({0, -3, 0.2f}, {2.6f, 1.6f, 2.1f}), skin, 0.4f);
  // The cut reaches up to -1.86, into the muzzle that SculptSkull builds down to -2.07, so the
  // skull must be there first or it would partly fill the mouth again.
  head.Carve(Egg({0, -2.6f, 2.3f}, {1.22f, 0.74f, 1.7f}), 0.15f, Gullet())
      .Stain(Egg({0, -2.55f, 2.4f}, {1.42f, face == Face::kHuman ? 0.92f : 1.15f, 1.3f}).Ragged(0.15f, 0.4f),
             Plain(0x54151c), 0.1f, 0.8f);
  AddTeeth(head, {0, -3.3f, 2.42f}, 0.92f, 0.36f, fangs);
  // Switches back to the skull's bone, so the upper teeth stay put when the jaw opens.
  AddTeeth(head.On(kHead), {0, -1.9f, 2.6f}, 1.05f, -0.4f, fangs);
}

void Figure::SculptDragonHead(const Paint& eyes) {
  // One row for both jaws: five fangs a side, each 0.95 further forward and 0.14 closer to the
  // middle as the snout narrows. It is tilted by 16 degrees to follow the lower jaw and turned
  // upside down by a negative scale for the upper.
  const Shape fangs =
      Limb({1.25f, 0, 2.2f}, 0.3f, {1.3f, 0.95f, 2.3f}, 0.1f).Repeated({-0.14f, 0, 0.95f}, 5).Mirrored();
  head.On(kJaw)
      .Add(Limb({0, -2.2f, 0.2f}, 1.7f, {0, -4, 5.6f}, 0.8f).Scaled({1.25f, 1, 1}), skin)
      .Carve(Limb({0, -1.3f, 1.5f}, 1.2f, {0, -3.1f, 5.4f}, 0.7f).Scaled({1.2f, 1, 1}), 0.2f,
             Luminous(0xff5a10, 0xffd040))
      .Add(fangs.Turned(Vec3(16, 0, 0)).At({0, -1.9f, -0.1f}), Ivory())
      .Add(Limb({0.6f, -4, 3}, 0.5f, {0.9f, -5.8f, 1.4f}, 0.12f).Mirrored(), Ivory(), 0.2f);
  // Nostrils are cut into the bumps just added, and the eyes are set into their sockets after the
  // carving.
  head.On(kHead)
      .Add(Egg({0, 0.6f, 0}, {2.5f, 2.3f, 3}), skin, 0.4f)
      .Add(Limb({0, 0.3f, 1.8f}, 1.45f, {0, -0.3f, 6.1f}, 0.9f).Scaled({1.3f, 1, 1}), skin, 0.6f)
      .Add(Ball({0.7f, 0.5f, 6.2f}, 0.5f).Mirrored(), skin, 0.3f)
      .Carve(Ball({0.75f, 0.5f, 6.65f}, 0.3f).Mirrored(), 0.1f, kHollow)
      .Add(fangs.Scaled({1.1f, -1, 1}).At({0, -0.85f, 0.3f}), Ivory())
      .Carve(Egg({1.6f, 1.25f, 2.4f}, {0.85f, 0.55f, 0.8f}).Mirrored(), 0.2f, kHollow)
      .Add(Ball({1.35f, 1.2f, 1.9f}, 0.55f).Mirrored(), eyes)
      .Add(Limb({0.6f, 1.6f, 2.9f}, 0.4f, {2.2f, 2.4f, 0.9f}, 0.5f).Mirrored(), skin, 0.25f)
      .Add(Limb({0, 0.8f, 5}, 0.45f, {0, 2.3f, 5.2f}, 0.1f), Ivory(), 0.15f)
      .Add(Sheet({2, 0.8f, 0}, {2, -1.8f, 0}, {5, 0.6f, -2}, 0.2f).Mirrored(), skin, 0.4f);
}

}  // namespace forge::creatures
