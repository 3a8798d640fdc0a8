/*
 * Sculpts the weapons that enemies carry and the rock that some throw, and casts them into models.
 * Each weapon is shaped round the grip at the origin: shields are placed about `kBoss`, the others
 * grow along +z from a `Haft`. `Finish` then dirties and casts it with settings common to all
 * weapons. `CarriedWeapons` only lists functions, so nothing is sculpted until a caller runs
 * `make`. The rock bypasses `Finish` and is cast on its own.
 */
#include "forge/creatures/Armoury.h"

#include "forge/creatures/Flesh.h"
#include "forge/kit/Casting.h"

namespace forge::creatures {
namespace {

/// The middle of a shield, before the hand and towards the body.
const Vec3 kBoss(1.2f, -3, 3.4f);

// The part must keep the name "Weapon", because the enemy templates refer to the node as
// `$Weapon`. There are two levels of detail, the coarser with a third of the triangles: 330 gives
// 330 and 110.
Model Finish(Sculpture sculpture, int triangles, float bloodCover) {
  // The triangle budget doubles as the seed of the stains, so a new budget also moves the dirt and
  // blood.
  Soil(sculpture, triangles, bloodCover);
  Model model;
  Cast(model,
       {{.name = "Weapon",
         .sculpture = sculpture,
         .cell = 0.14f,
         .triangles = {triangles, triangles / 3},
         .creaseDegrees = 45}},
       {.textureSize = 256, .levelsBelow = {0.07f}, .shadeReach = 1.2f});
  return model;
}

Paint Timber(Vec3 grain) { return Fibrous(0xa87c48, 0x5a3a1e, grain, 0.4f).Worn(0.4f, 0xd0b080); }
Paint Rusty(int hex) { return Metal(hex).Patched(0x7a3c1c, 2, 0.33f, 0.75f); }

Model Planks() {
  const Vec3 roadSign = kBoss + Vec3(0.5f, 1, 0.9f);
  Sculpture shield;
  for (int plank = 0; plank < 4; ++plank) {
    // The planks' centres lie at -5.55, -1.85, 1.85 and 5.55 across the boss. Odd ones sit 1.4
    // higher than even ones, and the lengths go 11.5, 10.8, 10.1 and 11.5, so the ends look
    // uneven.
    shield.Add(Block(kBoss + Vec3(plank * 3.7f - 5.55f, plank % 2 * 1.4f - 0.7f, 0),
                     {1.72f, 11.5f - plank % 3 * 0.7f, 0.5f}, 0.15f),
               Timber(kUp));
  }
  shield
      .Add(Block(kBoss + Vec3(0, -7, 0.6f), {7.9f, 1, 0.35f}, 0.1f, {0, 0, 4}).Repeated(kUp * 14.5f, 2),
           Rusty(0x55555a))
      .Add(Rod(roadSign - kForward * 0.5f, roadSign, 5, 0.12f), Plain(0xc82420).Worn(0.7f, 0xb0b0b0))
      .Stain(Block(roadSign, {3.6f, 0.9f, 0.4f}, 0, {0, 0, -10}), Plain(0xece8e0));
  return Finish(shield, 330, 0.16f);
}

Model RiotShield() {
  // The axis of this tube runs 15 behind the boss and its radius is 15.6, so the front of the
  // curve passes 0.6 before the boss. `outline` then cuts the shield out of it, and also gives the
  // dark rim below.
  const Shape curve = Rod(kBoss + Vec3(0, -20, -15), kBoss + Vec3(0, 20, -15), 15.6f).Hollow(0.7f);
  const Shape outline = Block(kBoss, {7.6f, 12.5f, 6}, 2);
  Sculpture shield;
  shield.Add(curve.Within(outline, 0.2f), Metal(0x3c5888))
      .Coat(outline.Hollow(1.6f), 0.18f, Metal(0x24262c))
      .Coat(Block(kBoss + kUp * 7.6f, {4.8f, 1.7f, 3}, 0.6f), -0.14f,
            Mottled(0x88c0d8, 0x305068, 5).Shiny(0.5f))
      .Stain(Block(kBoss + kUp * 0.5f, {6.7f, 2, 3}),
             Plain(0xecece4).Striped(0x18203c, {1.6f, 1.6f, 0}, 0.45f));
  return Finish(shield, 300, 0.18f);
}

Model IronWall() {
  // The outline's first coordinate runs along z, as for a blade, so the plate is turned by 90
  // degrees to face forwards before it is moved to the boss.
  const Shape plate =
      Slab({{-8.5f, 11}, {-4, 13}, {4, 13}, {8.5f, 11}, {8, -8}, {0, -15}, {-8, -8}}, 0.7f, 0.25f)
          .Turned(Vec3(0, 90, 0))
          .At(kBoss);
  // Eyes and fangs are mirrored about the origin first and moved afterwards. `kBoss` is 1.2 off
  // the middle in x, so mirroring after the move would pair them about the grip instead of the
  // plate.
  const Vec3 skull = kBoss + Vec3(0, 2, 0.8f);
  Sculpture shield;
  shield.Add(plate, Rusty(0x504c4c))
      .Stain(Block(kBoss - kUp * 6.5f, {9, 1.8f, 2}), Plain(0xe8b820).Striped(0x181818, {1.5f, 1.5f, 0}))
      .Coat(plate.Grown(2).Without(Block(kBoss + kUp * 1.5f, {6.6f, 9.8f, 9}, 1.5f)), 0.25f, Rusty(0x7a2420))
      .Add(Fangs({5.4f, -3, 0.6f}, {6.4f, -3, 4.6f}, 0.95f, kUp * 6.f, 3).At(kBoss), Metal(0xb8b4a8))
      .Add(Egg(skull, {2.9f, 3, 2}).With(Block(skull - kUp * 2.6f, {1.6f, 1.4f, 1.3f}, 0.5f), 0.6f), Ivory())
      .Carve(Ball({1.2f, -0.2f, 1.8f}, 0.9f).Mirrored().At(skull), 0.1f, Luminous(0xff3010, 0xff9030));
  return Finish(shield, 520, 0.15f);
}

// The shaft starts 3.5 behind the grip, so that the hand closes round it and not round its end.
Sculpture Haft(float length, float radius) {
  Sculpture haft;
  haft.Add(Limb({0, 0, -3.5f}, radius, {0, 0, length}, radius), Timber(kForward))
      .Coat(Block({}, {2, 2, 3}), 0.1f, Cloth(0x30241c).Striped(0x100c0a, {0, 0.2f, 0.7f}, 0.2f));
  return haft;
}

/// A blade in the plane of the swing, ground thin towards the fingers' side or both.
Shape Blade(const std::vector<Vec2>& outline, float reach) {
  // The first point of the outline also sets where along the haft the thinning egg is centred, so
  // the order of points matters. `reach` should cover the farthest y: 10 gives 10.6 for an edge at
  // 9.6.
  return Slab(outline, 0.7f).Within(Egg({0, 0, outline[0].x}, {0.7f, reach * 1.06f, 60}));
}

Model GreatAxe() {
  const Shape blade = Blade({{18, 0},
                             {16.5f, -3.5f},
                             {12.5f, -6.5f},
                             {16, -9},
                             {20, -9.6f},
                             {24, -9},
                             {27.5f, -6.5f},
                             {23.5f, -3.5f},
                             {22, 0}},
                            10);
  Sculpture axe = Haft(24, 0.75f);
  // The second blade is the first one flipped in y at 0.7 of its size: the edge at -9.6 comes back
  // at about 6.7.
  axe.Add(blade.With(blade.Scaled({1, -0.7f, 1})), Rusty(0x74787c))
      .Stain(Layer(-12, -7.6f), Metal(0xdce0e4), 0.3f)
      .Add(Rod({0, 0, 17}, {0, 0, 23}, 1.25f, 0.3f).With(Limb({0, 0, 23}, 0.8f, {0, 0, 28}, 0.15f)),
           Metal(0x38383c));
  return Finish(axe, 320, 0.33f);
}

Model FireAxe() {
  Sculpture axe = Haft(15, 0.52f);
  axe.Add(Blade({{12.4f, 1},
                 {12.2f, -2},
                 {10.8f, -5.6f},
                 {13.5f, -6.1f},
                 {16, -5.6f},
                 {15, -2},
                 {15, 1},
                 {13.4f, 4.6f}},
                6.6f),
          Metal(0xc82820))
      .Stain(Layer(-9, -4.2f), Metal(0xdce0e4));
  return Finish(axe, 160, 0.28f);
}

Model SpikedClub() {
  Sculpture club = Haft(10, 0.6f);
  // One spike is repeated three times along the head and then five times round it, which makes
  // fifteen. Each repeat moves 0.38 outwards for 3.2 forwards, to keep up with the thickening
  // wood.
  club.Add(Limb({0, 0, 7}, 0.9f, {0, 0, 17.5f}, 2.1f), Timber(kForward), 0.6f)
      .Coat(Block({0, 0, 11}, {4, 4, 0.8f}).Repeated(kForward * 3.2f, 3), 0.2f, Rusty(0x48484c))
      .Add(Limb({0, 1.4f, 11}, 0.55f, {0, 3.8f, 11.2f}, 0.14f).Repeated({0, 0.38f, 3.2f}, 3).Radial(5),
           Metal(0xc8c8c4));
  return Finish(club, 340, 0.33f);
}

}  // namespace

// An id must equal the table's `WeaponID`, and it also names the weapon's files. A row whose
// weapon is not listed here makes `EnemyTemplates` throw.
std::vector<CarriedWeapon> CarriedWeapons() {
  return {{500001, true, Planks},    {500002, true, RiotShield}, {500003, true, IronWall},
          {500004, false, GreatAxe}, {500005, false, FireAxe},   {500006, false, SpikedClub}};
}

Model ThrownRock() {
  Sculpture rock;
  // Cutting a box with a second, turned box leaves irregular flat faces, which the ragged surface
  // then breaks up.
  rock.Add(Block({}, {5, 4, 4.4f}, 1).Within(Block({}, Vec3(4.6f), 0.6f, {35, 40, 20})).Ragged(0.5f, 2.2f),
           Mottled(0x9a9488, 0x5c5850, 1.5f).Worn(0.5f, 0xd0c8b8));
  Model model;
  Cast(model, {{.name = "Rock", .sculpture = rock, .cell = 0.3f, .triangles = {110}, .creaseDegrees = 30}},
       {.textureSize = 128});
  return model;
}

}  // namespace forge::creatures
