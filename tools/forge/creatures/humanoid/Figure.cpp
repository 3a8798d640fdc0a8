/*
 * Builds a naked figure from a build and a complexion, and at the end turns the dressed sculptures
 * into a creature with meshes, skeleton, anchors and hit bones. The constructor sculpts trunk,
 * arms and head; clothing and wounds follow through the chained methods; Finish then weathers the
 * surface, casts it and moves the parts to the build's proportions. Finish comes last and once,
 * since it stains and carves the sculptures themselves.
 */
#include "forge/creatures/humanoid/Figure.h"

namespace forge::creatures {
namespace {

void Move(Part& part, const std::function<Vec3(Vec3)>& place) {
  for (Part::Level& level : part.levels) {
    level.mesh = level.mesh.Changed([&](Vertex& vertex) { vertex.position = place(vertex.position); });
  }
}

}  // namespace

// The build is kept by reference and must outlive the figure. The seed comes from skin colour and
// first letter, so Frail and Fat share one when their skin is the same.
Figure::Figure(const Build& build, const Complexion& complexion, Face face)
    : build(build), skin(Skin(complexion.skin, complexion.shade)), seed_(complexion.skin + build.name[0]) {
  SculptTrunk();
  for (const int side : kSides) SculptArm(side);
  const Paint eyes = Plain(complexion.eyes).Glowing();
  if (face == Face::kDragon) {
    SculptDragonHead(eyes);
  } else {
    SculptSkull(face, eyes);
    SculptJaws(face);
  }
}

// Runs after dressing, so dirt and drool fall on clothes as well. The depth of the dressed trunk
// enters the seed and varies the dirt between outfits.
void Figure::Weather() {
  const int seed = seed_ + static_cast<int>(trunk.Extent().Size().z * 100);
  const Vec3 streaks(0.4f, 3.5f, 0.4f);
  Soil(trunk, seed, 0.14f);
  trunk.Stain(Egg(Front(0.3f, 35), {1.3f, 1.7f, 2}).Ragged(1.2f, streaks), drool_, 0.1f, 0.7f)
      .Stain(Layer(-9, 2).Ragged(2.5f, 2), Plain(0x30271c), 4, 0.5f);
  head.Stain(Egg({0.2f, -3.5f, 2.6f}, {0.8f, 0.55f, 1}).Ragged(0.7f, streaks), drool_, 0.08f, 0.85f);
  for (const int side : kSides) {
    Soil(Arm(side), seed + side + 2, 0.15f);
    Arm(side).Stain(AtWrist(Ball({0, -5.6f, 0}, 2.4f)).Ragged(0.9f, 0.8f), drool_, 0.4f, 0.75f);
  }

  // The stumps, hidden until the head or an arm is shot off.
  trunk
      .Stain(Ball({build.shoulders + 0.5f, kShoulderY, 0}, 1.35f * build.armGirth * build.armSize).Mirrored(),
             Gore())
      .Stain(Ball(build.neck, 1.9f + build.muscle * 0.4f).Ragged(0.9f, streaks), Blood(), 0.1f, 0.85f)
      .Carve(Ball(build.neck + Vec3(0, 2.3f, 0.5f), 2).Ragged(0.4f, 0.7f), 0.1f, Gore())
      .On(kNeck)
      .Add(Limb(build.neck, 0.5f, build.neck + kUp * 1.4f, 0.42f), Ivory());
}

Creature Figure::Finish(float size, float detail) {
  Weather();
  const auto budget = [detail](float near, float middle, float far) {
    return std::vector{int(near * detail), int(middle * detail), int(far * detail)};
  };
  const auto arm = [&](const char* name, int side) {
    return Mould{name, "body", Arm(side), 0.17f, budget(270, 96, 40), build.armSize * 0.9f, 0.9f};
  };
  Creature creature{.model = {build.MakeSkeleton()}, .library = build.Library(), .scale = build.scale * size};
  // The game knows the arms as "Leg_L" and "Leg_R".
  Cast(creature.model,
       {{"body", "", trunk, 0.24f, budget(1340, 500, 230), 1, 1.1f + build.fat},
        {"head", "body", head, 0.11f, budget(640, 220, 90), 1.9f, 0.45f},
        arm("Leg_L", kLeftSide),
        arm("Leg_R", kRightSide)},
       kBodyCasting);

  // The indices rely on the order given to Cast: body, head, left arm, right arm. The move waits
  // until after casting because garments are cut in sculpting space.
  std::vector<Part>& parts = creature.model.parts;
  Move(parts[0], [&](Vec3 p) { return build.FromTrunk(p); });
  Move(parts[1], [&](Vec3 p) { return build.FromHead(p); });
  for (const int side : kSides) {
    for (Part::Level& level : parts[side == kLeftSide ? 2 : 3].levels) {
      // The same mirroring, scale and shoulder as FromArm, so that the mesh meets its bones.
      level.mesh = level.mesh.Placed(build.FromArm(side, {}), {}, Vec3(Outward(side), 1, 1) * build.armSize);
    }
    creature.anchors.push_back(
        {side == kLeftSide ? "GripL" : "GripR", kHand + side, build.FromArm(side, kPalm)});
    // Covers the six limb bones of this side; together with the four below that makes 16, without
    // neck and jaw.
    for (int bone = kUpperArm; bone <= kFoot; ++bone) creature.hitBones.push_back(bone + side);
  }
  creature.hitBones.insert(creature.hitBones.end(), {kPelvis, kSpine, kChest, kHead});
  creature.anchors.push_back({"Crown", kHead, build.FromHead({})});
  creature.anchors.push_back({"Mouth", kHead, build.FromHead({0, -2.5f, 3})});
  return creature;
}

}  // namespace forge::creatures
