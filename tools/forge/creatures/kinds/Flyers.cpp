/*
 * Builds animals in flight: a bat, a beetle and a mosquito for the list of kinds, and a crow that
 * callers ask for by itself. Each maker creates a Flyer from three joints, hangs wing shapes on it
 * through Wings, adds the rest straight to its public body and ends with Finish. Finish soils and
 * casts the body, sets the anchors and records the looping flight clip. The skeleton is fixed in
 * the constructor, and both the cast model and the clip rely on it.
 */
#include "forge/creatures/Flesh.h"
#include "forge/creatures/kinds/Kinds.h"
#include "forge/kit/Casting.h"
#include "forge/kit/Noise.h"

namespace forge::creatures {
namespace {

/// An animal on the wing, sculpted round the origin.
class Flyer {
 public:
  // These are bone indices, so they must keep the order in which the constructor adds the bones.
  enum Bone { kBody, kHead, kWing, kWingtip, kLeftWing, kLeftWingtip };

  Flyer(Vec3 neck, Vec3 shoulder, Vec3 wrist) {
    skeleton_.Add("Bip001 Pelvis", Skeleton::kNone, {});
    skeleton_.Add("Bip001 Head", kBody, neck);
    // The inner call runs first, so the wing becomes bone 2 and its tip, which hangs from it, bone
    // 3. The left side then takes 4 and 5.
    skeleton_.Add("Wingtip R", skeleton_.Add("Wing R", kBody, shoulder), wrist);
    skeleton_.Add("Wingtip L", skeleton_.Add("Wing L", kBody, MirrorX(shoulder)), MirrorX(wrist));
  }

  /// Adds a shape of the right wing to both.
  Flyer& Wings(Bone bone, const Shape& shape, const Paint& paint, float blend = 0) {
    // The left bones lie two places after the right ones: 2 becomes 4 and 3 becomes 5. Pass just
    // kWing or kWingtip, as another bone would land on the wrong limb. The left bone stays
    // selected afterwards, so body shapes need their own On.
    body.On(bone).Add(shape, paint, blend).On(bone + kLeftWing - kWing).Add(shape.Flipped(), paint, blend);
    return *this;
  }

  /// The clip lasts a second, and holds this many `beats`, each through twice `degrees`.
  Creature Finish(float scale, int beats, float degrees, Vec3 mouth,
                  std::vector<int> triangles = {1700, 700, 340}, int textureSize = 512) {
    Soil(body, beats, 0.13f);
    // The wingtips are left out of the bones that can be hit.
    Creature creature{.model = {skeleton_}, .scale = scale, .hitBones = {kBody, kHead, kWing, kLeftWing}};
    CastingOptions options = kBodyCasting;
    options.textureSize = textureSize;
    // They are seen from below.
    options.topLight = -0.15f;
    Cast(creature.model, {{"body", "", body, 0.15f, std::move(triangles), 1, 1}}, options);
    creature.anchors = {{"Crown", kHead, skeleton_[kHead].position}, {"Mouth", kHead, mouth}};
    creature.model.clips.push_back(Clip::Record(
        "Fly", 1, Clip::kLoop, skeleton_,
        [=](Pose& pose, float t) {
          // `beats` is whole, so the wave ends the second where it began and the loop has no jump.
          // The tip swings 0.8 as far and lags by 0.18 of a beat, on top of the wing's own turn,
          // which makes the wing bend like a whip.
          const float beat = t * beats, flap = degrees * Wave(beat),
                      trail = degrees * 0.8f * Wave(beat - 0.18f);
          // A slow bob runs once per clip. The quicker one goes against the wave that drives the
          // wings, and shrinks with their rate: 1 for the crow's 2 beats, 0.2 for the mosquito's
          // 10.
          pose.Shift(kBody, kUp * (0.8f * Wave(t) - 2.f / beats * Wave(beat)))
              .Turn(kBody, {3 * Wave(t + 0.2f), 0, 5 * Wave(t)})
              .Turn(kHead, {0, 10 * Wave(t), 0});
          // The left wing gets the negated angles, which mirrors the motion of the right.
          pose.Turn(kWing, {0, 0, flap})
              .Turn(kLeftWing, {0, 0, -flap})
              .Turn(kWingtip, {0, 0, trail})
              .Turn(kLeftWingtip, {0, 0, -trail});
        },
        12 * beats));
    return creature;
  }

  Sculpture body;

 private:
  Skeleton skeleton_;
};

// Veins are drawn along the borders of a cell pattern, fading out by a border value of 0.09.
// Dividing x by 4.5 and the other axes by 2 stretches the cells along the wing.
Paint Membrane(int hex, int veinHex) {
  return Mottled(hex, veinHex, 9)
      .Over(veinHex, [](Vec3 p) { return Ramp(0.09f, 0, CellAt(p / Vec3(4.5f, 2, 2)).border); })
      .Glowing(0.5f);
}

/// Three pairs of legs that dangle from about `root`.
Shape InsectLegs(Vec3 root, float length, float radius) {
  // `z` is 1 for the front leg, 0 for the middle and -1 for the rear, and shifts root, knee and
  // foot. With the beetle's length of 8, the front knee is 3.2 ahead of `root` and the rear one
  // 3.2 behind. The legs have no bones of their own, so they ride stiffly on the body.
  const auto leg = [&](float z) {
    const Vec3 knee = root + Vec3(0.55f - 0.12f * z, 0.08f * z - 0.1f, z * 0.4f) * length;
    return Chain({{root + kForward * z, radius * 1.2f},
                  {knee, radius},
                  {knee + Vec3(-0.25f, -0.65f, z * 0.35f - 0.1f) * length, radius * 0.6f}});
  };
  return leg(1).With(leg(0)).With(leg(-1)).Mirrored();
}

Creature Bat() {
  const Paint fur = Fibrous(0x9c8490, 0x54404c, kUp, 0.3f), bone = Mottled(0x584050, 0x30222c, 1),
              skin = Skin(0xb88488, 0x845058);
  const Paint web = Membrane(0xb8404c, 0x581c30);
  const Vec3 shoulder(2.2f, 2, 0.5f), wrist(10, 5.5f, 1.5f), hip(1.5f, -4.5f, -3),
      tips[] = {{22, 3, 0}, {18.5f, -3.5f, -3}, {11.5f, -5.5f, -4}};
  Flyer bat({0, 3.2f, 1.8f}, shoulder, wrist);
  // A triangle of skin from the wrist, less a ball centred beyond its outer edge. Between the hip
  // and the last tip the edge is 10.1 long, so the ball's radius is 6.3 and it scoops about 1.2
  // out of the middle.
  const auto panel = [&](Vec3 a, Vec3 b) {
    return Sheet(wrist, a, b, 0.24f)
        .Without(Ball(Lerp(wrist, (a + b) / 2.f, 1.42f), glm::distance(a, b) * 0.62f));
  };
  // The skin is split at the finger to the last tip: the part nearer the body follows the wing,
  // the rest follows the wingtip with the fingers.
  bat.Wings(Flyer::kWing, Sheet(shoulder, wrist, hip, 0.24f).With(panel(hip, tips[2])), web)
      .Wings(Flyer::kWingtip, panel(tips[0], tips[1]).With(panel(tips[1], tips[2])), web)
      .Wings(Flyer::kWing, Limb(shoulder, 1.1f, wrist, 0.6f), bone, 0.3f)
      .Wings(Flyer::kWingtip, Limb(wrist, 0.5f, wrist + Vec3(0, 2.8f, 1), 0.13f), Ivory());
  for (const Vec3& tip : tips) bat.Wings(Flyer::kWingtip, Limb(wrist, 0.52f, tip, 0.3f), bone, 0.1f);
  bat.body.On(Flyer::kBody)
      .Add(Limb({0, 1, 0.5f}, 3.1f, {0, -3.8f, -2.4f}, 1.8f).Ragged(0.25f, 0.8f), fur, 0.6f)
      .Add(Chain({{hip, 0.8f}, {{2.6f, -7, -1}, 0.5f}, {{2.2f, -9, -2}, 0.4f}, {{2.2f, -9.8f, -0.4f}, 0.18f}})
               .Mirrored(),
           bone, 0.3f);
  Gouge(bat.body, {0.8f, -0.5f, 2.8f}, 1.2f);
  // The mouth is carved before the fangs are added, so the cut can't take them away.
  bat.body.On(Flyer::kHead)
      .Add(Egg({0, 4.6f, 3}, {2.6f, 2.5f, 2.5f}), fur, 0.5f)
      .Add(Egg({0, 3.6f, 4.7f}, {1.7f, 1.8f, 1.5f}), skin, 0.4f)
      .Carve(Egg({0, 3.1f, 5.8f}, {1.25f, 0.85f, 1.5f}), 0.1f, Gullet())
      .Add(Fangs({0.8f, 3.9f, 5.7f}, {0.75f, 2.2f, 6}, 0.3f), Ivory())
      .Add(Limb({0, 4.6f, 5.8f}, 0.55f, {0, 5.7f, 6}, 0.15f), skin, 0.2f)
      .Add(Ball({1.2f, 5.4f, 4.8f}, 0.58f).Mirrored(), Plain(0xffe030).Glowing())
      .Add(Sheet({0.8f, 6.4f, 3}, {2.5f, 4.8f, 2.4f}, {4.2f, 10.4f, 2.4f}, 0.34f).Mirrored(), skin, 0.3f);
  return bat.Finish(1.15f, 3, 32, {0, 3, 6.5f});
}

Creature Beetle() {
  const Paint chitin = Mottled(0x5c5868, 0x2c2a34, 1.5f).Shiny(0.4f),
              casing = Scaly(0x2c7468, 0x101c24, 3).Shiny(0.22f).Worn(0.4f, 0x90b898);
  Flyer beetle({0, 1, 5}, {2, 3, 1}, {9, 4.5f, -1});
  // The whole wing hangs on the inner bone, so the wingtip's lag doesn't show. The raised casings
  // belong to the body and stay still while it beats.
  beetle.Wings(Flyer::kWing, Egg({10, 4, -2}, {8.5f, 0.3f, 3.1f}, {-35, 18, 8}),
               Membrane(0xe8d0a0, 0x7a5028));
  beetle.body.On(Flyer::kBody)
      .Add(Egg({0, -1.6f, -3.5f}, {5, 4.8f, 6.6f}, {-22, 0, 0}),
           Luminous(0xff6010, 0xffd040, 2).Striped(0x381408, {0, 0.8f, 2}, 0.25f))
      .Add(Egg({0, 1.2f, 2.4f}, {4, 3.2f, 3.2f}), casing, 0.3f)
      .Add(Egg({4.6f, 7, -1.6f}, {3.2f, 1.1f, 6}, {42, -28, -20}).Mirrored(), casing, 0.2f)
      .Add(Fangs({2.8f, 3, 3}, {5.6f, 5.4f, 5}, 0.8f), Ivory(), 0.3f)
      .Add(InsectLegs({2.2f, -1, 2.4f}, 8, 0.5f), chitin, 0.2f);
  beetle.body.On(Flyer::kHead)
      .Add(Egg({0, 0.4f, 6.2f}, {2.5f, 2, 2.2f}), chitin, 0.3f)
      .Add(Horn({{0, 1.2f, 7}, 1.2f}, {{0, 2.6f, 12}, 0.8f}, {{0, 8, 11}, 0.4f})
               .With(Fangs({0, 7.6f, 11}, {1.6f, 9.8f, 10.4f}, 0.45f)),
           chitin, 0.4f)
      .Add(Horn({{1.4f, -0.8f, 7.4f}, 0.65f}, {{3.6f, -1.8f, 10}, 0.55f}, {{0.7f, -2.2f, 11.6f}, 0.15f})
               .Mirrored(),
           Ivory())
      .Add(Ball({1.8f, 1, 7.3f}, 0.85f).Mirrored(), Plain(0xff7020).Glowing());
  return beetle.Finish(1.3f, 8, 24, {0, -1, 9});
}

Creature Mosquito() {
  const Paint chitin = Mottled(0x94908c, 0x4c4a50, 1).Shiny(0.25f);
  Flyer mosquito({0, 2, 3}, {1.2f, 3.6f, 0}, {8, 5.5f, -1});
  mosquito.Wings(Flyer::kWing, Egg({9.6f, 5.6f, -1.8f}, {9, 0.28f, 2.3f}, {-40, 14, 14}),
                 Membrane(0xd0e4ec, 0x587088));
  mosquito.body.On(Flyer::kBody)
      .Add(Egg({0, 1.6f, 0}, {2.6f, 3, 3.3f}), chitin, 0.3f)
      .Add(Horn({{0, 0, -3}, 1.8f}, {{0, -3, -8}, 5.6f}, {{0, -10, -8}, 0.7f}),
           Luminous(0x80101c, 0xe03828, 2).Striped(0x30141c, {0, 1.9f, 0.9f}, 0.25f), 0.3f)
      .Add(InsectLegs({1.4f, -0.5f, 0.8f}, 13, 0.38f), chitin.Striped(0xf0f0e8, {1.5f, 2.6f, 0}, 0.3f), 0.2f);
  mosquito.body.On(Flyer::kHead)
      .Add(Ball({0, 2, 4.4f}, 1.7f), chitin, 0.3f)
      .Add(Ball({1.3f, 2.5f, 5}, 1.35f).Mirrored(), Scaly(0xc8d830, 0x283008, 0.5f).Glowing(0.8f))
      .Add(Limb({0, 1.2f, 5.6f}, 0.62f, {0, -3.6f, 14}, 0.18f), chitin.Patched(0x901418, 3, 0.5f), 0.3f)
      .Add(Horn({{0.4f, 3.3f, 5.2f}, 0.25f}, {{1, 6, 6}, 0.3f}, {{3, 7, 8}, 0.2f}).Mirrored(), chitin);
  // The mouth is the far end of the proboscis above, so change both together.
  return mosquito.Finish(1.25f, 10, 20, {0, -3.6f, 14});
}

}  // namespace

std::vector<Kind> Flyers() { return {{"bianfu", Bat}, {"feixingjiachong", Beetle}, {"wenzi", Mosquito}}; }

Creature Crow() {
  const Paint feathers = Fibrous(0x34364a, 0x101016, kForward, 0.3f);
  const Vec3 shoulder(0.8f, 0.4f, 1), wrist(4.6f, 0.6f, 1.8f);
  Flyer crow({0, 0.3f, 2.4f}, shoulder, wrist);
  // Two triangles sharing a diagonal fill the four-cornered inner wing.
  crow.Wings(Flyer::kWing,
             Sheet(shoulder, wrist, {4.6f, 0.4f, -1.6f}, 0.22f)
                 .With(Sheet(shoulder, {4.6f, 0.4f, -1.6f}, {0.6f, 0.3f, -1.6f}, 0.22f)),
             feathers);
  // The longest feather ends at x = 10, which at scale 1 gives the span of 20 that the header
  // promises.
  for (const Vec3& tip : {Vec3(10, 0.6f, 0.8f), Vec3(9.2f, 0.5f, -1.2f), Vec3(7.4f, 0.4f, -2.5f)}) {
    crow.Wings(Flyer::kWingtip, Sheet(wrist, tip, {4.6f, 0.4f, -1.6f}, 0.22f), feathers);
  }
  crow.body.On(Flyer::kBody)
      .Add(Egg({}, {1.2f, 1.15f, 3.2f}), feathers, 0.4f)
      .Add(Sheet({0, 0, -1.5f}, {1.6f, 0, -6}, {-1.6f, 0, -6}, 0.22f), feathers, 0.3f);
  crow.body.On(Flyer::kHead)
      .Add(Ball({0, 0.4f, 3.2f}, 0.9f), feathers, 0.4f)
      .Add(Limb({0, 0.4f, 3.8f}, 0.42f, {0, 0.1f, 5.4f}, 0.14f), Plain(0x484440));
  // The empty mouth puts that anchor at the origin. The braces make a list with the single entry
  // 140, in place of the default three.
  return crow.Finish(1, 2, 34, {}, {140}, 64);
}

}  // namespace forge::creatures
