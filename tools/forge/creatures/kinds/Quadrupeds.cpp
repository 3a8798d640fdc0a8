/*
 * Builds a hound, a lion and a turtle that walk on four legs. AddSpine must run first, as it
 * creates bone 0 and sets the list of bones that can be hit; AddLegs and AddTail then hang their
 * bones from it, and SculptSnarl shapes the head round the head bone. Hunter does the first two
 * steps for the hound and the lion and gives them their poses, while the turtle makes its own.
 * Shapes go to the bone last selected on the trunk or skull, and some steps lean on what an
 * earlier helper left selected.
 */
#include "forge/creatures/animals/Beast.h"
#include "forge/creatures/kinds/Kinds.h"

namespace forge::creatures {
namespace {

// Used for the nose and the eye sockets; Shiny makes a changed copy and leaves this one alone.
const Paint kDark = Plain(0x1a1214);

// The radii are three separate numbers, not a direction: x for the top joint, y for the middle, z
// for the bottom.
struct Limbs {
  /// The right side's joints from the top down.
  std::array<Vec3, 3> fore, hind;
  /// At each joint.
  Vec3 foreRadii, hindRadii;
};

void AddLegs(Beast& beast, const Limbs& limbs, const Paint& hide) {
  for (int i = 0; i < 4; ++i) {
    const bool isFore = i < 2, isLeft = i % 2 == 0;
    // A copy, so that flipping x for the left side leaves the caller's joints as they were.
    std::array<Vec3, 3> at = isFore ? limbs.fore : limbs.hind;
    for (Vec3& joint : at) joint.x *= isLeft ? -1 : 1;
    const Vec3 radii = isFore ? limbs.foreRadii : limbs.hindRadii;
    // A trot pairs the legs crosswise, a gallop front with front.
    const Beast::Leg timing{.walkPhase = isFore == isLeft ? 0 : 0.5f,
                            .runPhase = (isFore ? 0.5f : 0) + (isLeft ? 0 : 0.12f),
                            .isForemost = isFore};
    const int top = beast.AddLeg(isLeft ? "Bip001 L" : "Bip001 R", 0, at, timing);
    // The paw's height comes from its size and not from the joint, so its sole meets the ground.
    // The hound's radius of 0.85 puts the centre at 0.72 and the half height at 0.77.
    const Vec3 paw(at[2].x, radii.z * 0.85f, at[2].z + radii.z * 0.7f);
    // The hind shin is pushed back to form a hock; the fore shin stays straight.
    const Vec3 shin = Lerp(at[1], at[2], 0.55f) - kForward * (isFore ? 0 : radii.y * 1.1f);
    beast.trunk.On(top).Add(Limb(at[0], radii.x, at[1], radii.y), hide, 0.9f);
    beast.trunk.On(top + 1).Add(Chain({{at[1], radii.y}, {shin, radii.z * 1.05f}, {at[2], radii.z}}), hide,
                                0.3f);
    // The first claw starts 0.75 radii to one side and the copies step by the same amount, so the
    // three are centred on the paw.
    beast.trunk.On(top + 2)
        .Add(Egg(paw, Vec3(1.35f, 0.9f, 1.7f) * radii.z), hide, 0.5f)
        .Add(Limb(paw + Vec3(-0.75f, 0.1f, 1.3f) * radii.z, 0.42f * radii.z,
                  paw + Vec3(-0.75f, -0.6f, 2.4f) * radii.z, 0.15f)
                 .Repeated(kRight * radii.z * 0.75f, 3),
             Ivory());
    // Appends to the list that AddSpine assigns, so calling AddSpine later would drop the legs
    // from it.
    beast.hitBones.insert(beast.hitBones.end(), {top, top + 1, top + 2});
  }
}

// Three knots but two bones: the tip just ends the second stretch. The second bone stays selected,
// which the lion uses to add its tuft.
void AddTail(Beast& beast, Knot root, Knot middle, Knot tip, const Paint& hide) {
  beast.tail.push_back(beast.skeleton.Add("Bip001 Tail", 0, root.position));
  beast.tail.push_back(beast.skeleton.Add("Bip001 Tail1", beast.tail[0], middle.position));
  beast.trunk.On(beast.tail[0])
      .Add(Chain({root, middle}), hide, 0.8f)
      .On(beast.tail[1])
      .Add(Chain({middle, tip}), hide);
}

void AddSpine(Beast& beast, Vec3 body, Vec3 neck, Vec3 head) {
  beast.skeleton.Add("Bip001 Pelvis", Skeleton::kNone, body);
  beast.neck = {beast.skeleton.Add("Bip001 Neck", 0, neck)};
  beast.head = beast.skeleton.Add("Bip001 Head", beast.neck[0], head);
  beast.jaw = beast.skeleton.Add("Bip001 Jaw", beast.head, head + Vec3(0, -1.2f, 1.5f));
  // The jaw and, later, the tail stay out of this list.
  beast.hitBones = {0, beast.neck[0], beast.head};
}

/// A snarling head whose `muzzle` is so long and so broad.
void SculptSnarl(Beast& beast, const Paint& hide, int eyeHex, Vec2 muzzle) {
  // The head's shapes are written relative to this point. For the hound, with its head at (0,
  // 20.5, 13.5), it is (0, 20.9, 15).
  const Vec3 at = beast.skeleton[beast.head].position + Vec3(0, 0.4f, 1.5f);
  const auto [length, width] = std::pair(muzzle.x, muzzle.y);
  // The chin lies 3.7 below the nose and 1 behind it, so the mouth is modelled open. `broad`
  // widens the sideways axis alone.
  const Vec3 nose(0, -0.3f, length), chin(0, -4, length - 1), broad(width, 1, 1);
  const auto add = [&](const Shape& shape, const Paint& paint, float blend = 0) {
    beast.skull.Add(shape.At(at), paint, blend);
  };
  beast.skull.On(beast.jaw);
  add(Limb({0, -1.7f, 0}, 1.7f, chin, 0.85f).Scaled(broad), hide);
  // The mouth is hollowed before the teeth go in, so the cut leaves them whole. Carve and Stain
  // bypass `add` and so need their own At.
  beast.skull.Carve(Limb({0, -1, 1.5f}, 1.1f, chin + Vec3(0, 0.85f, -0.1f), 0.7f).Scaled(broad).At(at), 0.2f,
                    Gore());
  add(Fangs(chin + Vec3(0.62f * width, 0.3f, 0.1f), chin + Vec3(0.7f * width, 1.7f, 0.6f), 0.3f), Ivory());
  add(Fangs(chin + Vec3(0.8f * width, 0.8f, -0.9f), chin + Vec3(0.8f * width, 1.6f, -0.7f), 0.24f,
            {0.1f, 0.4f, -0.75f}, 3),
      Ivory());
  // From here on the shapes belong to the head. It stays selected at the end, and the callers add
  // ears or a beak without choosing a bone.
  beast.skull.On(beast.head);
  add(Egg({}, {2.2f + 0.5f * width, 2.5f, 3.1f}), hide, 0.4f);
  add(Limb({0, 0.1f, 1.5f}, 1.6f, nose, 1.1f).Scaled(broad), hide, 0.7f);
  add(Egg(nose + Vec3(0, 0.5f, 0.8f), {0.7f * width, 0.5f, 0.5f}), kDark.Shiny(0.3f), 0.1f);
  beast.skull.Stain(Limb({0, -1.5f, 2}, 1.1f, nose - kUp * 1.3f, 1)
                        .Scaled(broad * Vec3(1.3f, 1, 1))
                        .Ragged(0.4f, 0.6f)
                        .At(at),
                    Blood(), 0.1f);
  add(Fangs(nose + Vec3(0.8f * width, -0.6f, 0.2f), nose + Vec3(0.85f * width, -2.7f, 0.2f), 0.38f), Ivory());
  add(Fangs(nose + Vec3(0.95f * width, -0.8f, -0.8f), nose + Vec3(0.95f * width, -1.7f, -0.7f), 0.26f,
            {0.1f, -0.03f, -0.8f}, 3),
      Ivory());
  add(Fangs(nose + Vec3(0.28f, -0.7f, 0.7f), nose + Vec3(0.28f, -1.5f, 0.75f), 0.24f), Ivory());
  // Sockets first, then eyeballs set a little deeper, so the eyes look out from under the brow.
  beast.skull.Carve(Egg({1.55f, 1.1f, 2.5f}, {0.85f, 0.6f, 0.8f}).Mirrored().At(at), 0.25f, kDark);
  add(Ball({1.35f, 1.05f, 1.95f}, 0.55f).Mirrored(), Plain(eyeHex).Glowing());
  add(Limb({0.6f, 1.45f, 2.6f}, 0.42f, {2.1f, 2, 1.3f}, 0.45f).Mirrored(), hide, 0.3f);
  beast.mouth = at + Vec3(0, -2, length);
}

/// The frame that the hound and the lion share; `bulk` is 1 for the hound.
Beast Hunter(const Paint& hide, float bulk) {
  Beast beast{.walkStride = 17, .runStride = 34, .lift = 2.4f};
  AddSpine(beast, {0, 16, 0}, {0, 18, 8}, {0, 20.5f, 13.5f});
  // `bulk` widens the body far more than it deepens it: at the lion's 1.4 the chest goes from 3.7
  // to 5.2 wide but just from 5.2 to 5.4 deep.
  beast.trunk.On(0)
      .Add(Egg({0, 15.6f, 4}, {3.7f * bulk, 4.7f + bulk * 0.5f, 7}), hide)
      .Add(Limb({0, 17, 0}, 2.9f * bulk, {0, 17.2f, -9}, 2.3f * bulk), hide, 1.5f)
      .Add(Ball({0, 17.1f + bulk * 2.2f, -8}, 0.55f).Repeated({0, 0.2f, 1.5f}, 10),
           Mottled(0xc8b898, 0x6a3830, 1), 0.3f);
  beast.trunk.On(beast.neck[0])
      .Add(Limb({0, 17.5f, 8}, 3.1f * bulk, {0, 20.3f, 13.3f}, 2), hide, 1)
      .Stain(Ball({0, 21, 15.2f}, 2.2f), Gore());
  // Joint heights ignore `bulk`, so a broader animal stands wider but no taller.
  AddLegs(beast,
          {{{{3.1f * bulk, 16, 7}, {3.5f * bulk, 9, 5}, {3.4f * bulk, 1.6f, 7.3f}}},
           {{{2.4f * bulk, 16, -9}, {3.3f * bulk, 9.5f, -6.3f}, {3.3f * bulk, 1.6f, -10}}},
           Vec3(2.2f, 1.3f, 0.85f) * bulk,
           Vec3(2.8f, 1.4f, 0.82f) * bulk},
          hide);
  const Shape flank = Egg({3.6f * bulk, 15.3f, 1.8f}, {2, 3, 3.4f}).Mirrored().Ragged(0.6f, 1.2f);
  // The order builds an open wound: blood round the edge, then the flesh sunk by 0.45, then ribs
  // raised out of it. The six slabs, 1.35 apart, run from z = -1.5 to 5.25 and so span the wound's
  // centre at 1.8.
  beast.trunk.Stain(flank.Grown(0.8f), Blood(), 0.4f)
      .Coat(flank, -0.45f, Gore())
      .Coat(flank.Within(Block({0, 15, -1.5f}, {9, 9, 0.3f}).Repeated(kForward * 1.35f, 6)), 0.3f, Ivory());
  beast.rearing = {.body = {0, 0.12f, -0.2f},
                   .bodyTurn = {-28, 0, 0},
                   .neck = {5, 0, 0},
                   .jaw = 22,
                   .paws = {0, 0.7f, 0.1f},
                   .tail = {25, 0, 0}};
  beast.striking = {.body = {0, -0.12f, 0.25f},
                    .bodyTurn = {6, 0, 0},
                    .neck = {12, 0, 0},
                    .head = {-10, 0, 0},
                    .jaw = -20,
                    .paws = {0, 0, 0.5f}};
  // The body rolls 86 degrees onto its side. A broader body comes to rest higher, so it drops by
  // 0.77 for the hound and about 0.68 for the lion.
  beast.dead = {.body = {0.2f, 0.23f * bulk - 1, 0},
                .bodyTurn = {0, 15, -86},
                .neck = {15, 8, 0},
                .jaw = 8,
                .loose = 1,
                .tail = {-15, 0, 0}};
  return beast;
}

Creature Hound() {
  const Paint hide = Fibrous(0xa89078, 0x5c4c40, kForward, 0.4f).Patched(0xb88478, 3, 0.3f, 0.85f);
  Beast beast = Hunter(hide, 1);
  AddTail(beast, {{0, 18, -10.5f}, 0.9f}, {{0, 19.5f, -15}, 0.6f}, {{0, 22.5f, -18}, 0.25f}, hide);
  // The spikes share the ring's centre, and their turn of -27 degrees matches the tilt of its
  // axis, (0, 0.5, 1), which leans 26.6. Change centre or tilt in both.
  beast.trunk.On(beast.neck[0])
      .Add(Ring({0, 19.3f, 11.2f}, {0, 0.5f, 1}, 2.8f, 0.65f), Plain(0xb82018))
      .Add(Limb({0, 3, 0}, 0.5f, {0, 5, 0}, 0.14f).Radial(7).Turned(Vec3(-27, 0, 0)).At({0, 19.3f, 11.2f}),
           Metal(0xc0c0c0));
  Soil(beast.trunk, 3, 0.2f);
  SculptSnarl(beast, hide, 0xff4020, {6.2f, 1.1f});
  // The ears use the model's coordinates, not the snout's, so they don't follow if the head bone
  // moves.
  beast.skull.Add(Limb({1.7f, 22.6f, 14.2f}, 0.95f, {2.6f, 26.4f, 13.2f}, 0.15f).Mirrored(), hide, 0.3f);
  return beast.Finish(1.1f, 26, 64, 2200);
}

Creature Lion() {
  const Paint hide = Fibrous(0xc8a060, 0x8c6838, kForward, 0.35f).Patched(0x7c7c64, 3, 0.28f, 0.8f);
  const Paint mane = Fibrous(0x9a4420, 0x40180e, {0, 0.5f, 1}, 0.45f);
  Beast beast = Hunter(hide, 1.4f);
  AddTail(beast, {{0, 18, -11}, 0.9f}, {{0, 15.5f, -18}, 0.55f}, {{0, 19, -23}, 0.5f}, hide);
  // The tuft starts at the tail's tip and lands on the last tail bone because AddTail left it
  // selected, so nothing may select another bone in between.
  beast.trunk.Add(Limb({0, 19, -23}, 1.2f, {0, 22, -24.5f}, 0.2f), mane, 0.3f)
      .On(0)
      .Add(Fangs({1.2f, 20.5f, -6}, {2.2f, 25, -8.5f}, 0.8f, {0.1f, 0.5f, 3.6f}, 3), Ivory(), 0.2f);
  Soil(beast.trunk, 8, 0.2f);
  beast.trunk.On(beast.neck[0])
      .Add(Egg({0, 19.3f, 10.3f}, {5.6f, 6.6f, 4.4f}).Ragged(0.6f, 1.4f), mane, 0.5f);
  // Two rings of locks: eleven shorter ones near the face and nine longer ones behind. The first
  // entry spells out the tuple type so that the second can be bare braces.
  for (const auto& [z, reach, locks] : {std::tuple{12.6f, 7.6f, 11}, {10.4f, 9.f, 9}}) {
    const Shape lock = Limb({0, 3.6f, 0}, 1.7f, {0, reach, -2.6f}, 0.2f);
    beast.trunk.Add(lock.Radial(locks).Turned(Vec3(-12, 0, 0)).At({0, 20, z}), mane, 0.4f);
  }
  SculptSnarl(beast, hide, 0xffd020, {4.3f, 1.6f});
  beast.skull.Add(Egg({2.5f, 23.3f, 14.6f}, {0.9f, 1, 0.45f}).Mirrored(), hide, 0.3f);
  Gouge(beast.skull, {-2.3f, 20.6f, 17}, 0.8f);
  return beast.Finish(2.3f, 24, 56, 3800);
}

Creature Turtle() {
  const Paint hide = Scaly(0x94a068, 0x3c4428, 1).Patched(0x6a3f55, 3, 0.25f, 0.4f);
  const Paint shell = Scaly(0x4c6c58, 0x70e8ff, 5.5f).Embossed(Vec3(1), 0.1f).Shiny(0.2f);
  Beast beast{.walkStride = 11, .runStride = 17, .lift = 2};
  AddSpine(beast, {0, 11, 0}, {0, 11, 11}, {0, 14, 19});
  AddLegs(beast,
          {{{{8, 10, 8}, {13, 7.5f, 9}, {12.5f, 2.4f, 11.5f}}},
           {{{8, 10, -9}, {13, 7.5f, -8}, {12, 2.4f, -11}}},
           {3.2f, 2.7f, 2},
           {3.2f, 2.7f, 2}},
          hide);
  AddTail(beast, {{0, 9, -13}, 2.2f}, {{0, 6.5f, -20}, 1.4f}, {{0, 6, -27}, 0.3f}, hide);
  beast.trunk.On(beast.neck[0])
      .Add(Limb({0, 10.5f, 9}, 4, {0, 13.8f, 18.6f}, 2.2f), hide.Striped(0x30381c, kForward * 1.4f, 0.15f))
      .Stain(Ball({0, 14.4f, 20.6f}, 2.3f), Gore());
  // The shell is the upper half of an egg, cut at 11.5, with a ball taken out in front for the
  // neck. The rim's knobs are made as an upright ring, laid flat by the turn, then stretched 1.18
  // along z because the shell is longer than it is wide. Those in front of the neck are removed.
  beast.trunk.On(0)
      .Add(Egg({0, 8.5f, 0}, {10.5f, 3.6f, 13}),
           Mottled(0xc8b880, 0x8a7848, 2).Striped(0x40341c, kForward * 4.f, 0.08f), 0.4f)
      .Add(Egg({0, 11.5f, -0.5f}, {12.5f, 11.5f, 15})
               .Within(Layer(11.5f, 40), 1)
               .Without(Ball({0, 11, 15}, 4.6f), 1),
           shell, 0.3f)
      .Add(Limb({0, 11.3f, 0}, 1.7f, {0, 15.8f, -0.6f}, 0.25f)
               .Radial(14)
               .Turned(Vec3(-90, 0, 0))
               .Scaled({1, 1, 1.18f})
               .At({0, 12.8f, -0.5f})
               .Without(Ball({0, 12, 17}, 6)),
           Mottled(0x7c8464, 0x3c4434, 1), 0.5f);
  // The spikes are rooted on a copy of the bare shell, so one can't end up standing on another.
  const Sculpture bare = beast.trunk;
  for (int spike = 0; spike < 9; ++spike) {
    // A grid of three by three.
    const int column = spike % 3 - 1, row = spike / 3 - 1;
    // Spike 4 is the grid's centre and points straight up; spike 0 leans to one side and backward.
    // The search runs inward along `-out`, which finds the shell's outer side. Roots sink 0.6 so
    // no gap shows, and the middle column is longer, 6 against 4.5.
    const Vec3 out = glm::normalize(Vec3(column * 0.8f, 1, row * 0.8f)), root = Touch(bare, {0, 11, 0}, -out);
    beast.trunk.Add(Limb(root - out * 0.6f, 1.9f, root + out * (spike % 3 == 1 ? 6.f : 4.5f), 0.2f), Ivory(),
                    0.4f);
  }
  Soil(beast.trunk, 5, 0.12f);
  SculptSnarl(beast, hide, 0x90f0ff, {4, 1.45f});
  // Hooks down over the nose, which SculptSnarl puts at about (0, 14.1, 24.5), to make a beak.
  beast.skull.Add(Limb({0, 14.5f, 24.8f}, 1.1f, {0, 11.8f, 26.2f}, 0.15f), Mottled(0x504830, 0x28241c, 1),
                  0.4f);
  beast.rearing = {.body = {0, 0.1f, -0.1f},
                   .bodyTurn = {-14, 0, 0},
                   .neck = {-22, 0, 0},
                   .head = {12, 0, 0},
                   .jaw = 20,
                   .paws = {0, 0.35f, 0}};
  beast.striking = {.body = {0, -0.1f, 0.32f},
                    .bodyTurn = {3, 0, 0},
                    .neck = {20, 0, 0},
                    .head = {-18, 0, 0},
                    .jaw = -20,
                    .paws = {0, 0, 0.3f}};
  // Unlike the hunters it isn't rolled over: it sinks onto its belly, with the neck drooping and
  // the head tipped aside.
  beast.dead = {.body = {0, -0.5f, 0},
                .bodyTurn = {3, 0, 6},
                .neck = {42, 20, 0},
                .head = {-35, 0, 30},
                .tail = {4, 15, 0}};
  return beast.Finish(1.3f, 11, 20, 2800);
}

}  // namespace

std::vector<Kind> Quadrupeds() { return {{"Gouzi", Hound}, {"Boss_shizi", Lion}, {"wugui", Turtle}}; }

}  // namespace forge::creatures
