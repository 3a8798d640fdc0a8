/*
 * Builds sixteen heavy humanoids on three body types: hulk, fat and squat. Each maker starts a
 * Figure from a body and skin, adds clothes, armour and growths through calls that can be chained,
 * and turns it into a Creature with Finish. Where no such call fits, it sculpts on the trunk, arms
 * or head directly, taking positions on the body from Front or Touch. A few paints and the
 * boulders are shared between makers.
 */
#include "forge/creatures/humanoid/Figure.h"
#include "forge/creatures/kinds/Kinds.h"

// Hulks and the bloated. Orange explodes or burns, blue shields itself, and a white cross heals.
namespace forge::creatures {
namespace {

Paint Stone() { return Scaly(0x8a8478, 0x2c2824, 2).Worn(0.5f, 0xc8c0b0); }
// Shared by Juggernaut, Cinderback, Powderkeg, Stoker and Bomber, so a new colour here changes
// them all.
Paint Embers() { return Luminous(0xff5a10, 0xffd848, 1.6f); }
Paint Crystal() { return Mottled(0x38a0f0, 0xd0f4ff, 1.5f).Glowing(0.6f); }

/// Boulders grown into the shoulders and the throwing arm.
Figure& Petrify(Figure& figure, const Paint& stone) {
  // The corner rounding grows with the size, so large and small boulders look like the same rock:
  // 0.9 for a size of 3, 0.63 for 2.1.
  const auto boulder = [](Vec3 center, float size, Vec3 tilt) {
    return Block(center, Vec3(size), size * 0.3f, tilt).Ragged(0.4f, 1.8f);
  };
  figure.trunk.On(kChest)
      .Add(boulder({7, 38, -0.5f}, 3, {20, 30, 25}), stone, 0.3f)
      .Add(boulder({1, 39, -4.6f}, 3.3f, {35, 10, 40}), stone, 0.3f)
      .Add(boulder({-5.5f, 37.6f, -2.5f}, 2.2f, {10, 50, 30}), stone, 0.3f);
  // The arm has its own space, in which the hand lies toward negative y. The layer from -40 to -9
  // therefore coats everything below the middle of the forearm, hand included.
  figure.arms[1]
      .On(kForearm + kRightSide)
      .Add(boulder({0.9f, -9.6f, -0.3f}, 2.1f, {20, 25, 10}), stone, 0.3f)
      .Coat(Layer(-40, -9).Ragged(1, 1), 0.25f, stone);
  // Handing back the same figure lets callers carry on the chain, as Cinderback does with its
  // horns.
  return figure;
}

Creature Bruiser() {
  return Figure(kHulk, kAshen)
      .Trousers(Cloth(0x46628c), 8, 5)
      .Belt(0x3a2818)
      .Shirt(Cloth(0xb08828), Figure::kNoSleeve, 26, 0.3f)
      .Hair(0x2a2420, 0.9f)
      .Wound(3, 32.5f, 1.7f)
      .Finish();
}

Creature Quarryman() {
  Figure figure(kHulk, kSallow);
  figure.Trousers(Cloth(0x7a5430))
      .Shoes(0x3a2c20, 6)
      .Braces(Cloth(0x5a3a20))
      .Beard(0x5a544c)
      .HardHat(Plain(0xe8e4d8).Worn(0.6f, 0x5a5040));
  return Petrify(figure, Stone()).Finish();
}

Creature Frostback() {
  return Figure(kHulk, {0x84a4c8, 0x4c6494, 0xd0ffff}, Face::kSkull)
      .Cracks(0x90f0ff)
      .Trousers(Cloth(0x20283c), 12, 14)
      .BackSpikes(Crystal(), 7)
      .ArmSpikes(Crystal(), 4)
      .Drool(Plain(0x28407a))
      .Finish();
}

Creature Patchwork() {
  Figure figure(kHulk, {0xa894bc, 0x6c5488, 0xf090ff});
  // Recolours one side of a slanted plane through (0, 30, 0) as a second skin. The stitches below
  // follow its edge: their start at (-4.2, 35.6) gives -4.2 + 0.75 * 5.6 = 0, and their end comes
  // out within 0.03. Move the plane and the seam together.
  figure.trunk.Stain(Beyond({0, 30, 0}, {1, 0.75f, 0}), Skin(0xa0b088, 0x708060));
  // The arm on the same side gets the same second skin, from -8 up past the shoulder, so the graft
  // seems to run on from the chest.
  figure.arms[1].Stain(Layer(-8, 9), Skin(0xa0b088, 0x708060));
  // The rod reaches 3.9 to either side, so its ends stick out of the head like a bolt.
  figure.head.On(kHead).Add(Rod({-3.9f, 0.9f, 0}, {3.9f, 0.9f, 0}, 0.55f, 0.1f), Metal(0x8a8c94));
  return figure.Stitches({-4.2f, 35.6f}, {4, 24.7f})
      .Trousers(Cloth(0x2c2434), 6, 6)
      .Shoes(0x1c1a1e, 5)
      .BareBrain()
      .Tanks(Luminous(0xa030e8, 0xf0a8ff, 2), 2.1f)
      .Sac(Luminous(0xc048ff, 0xffc8ff), 32.5f, 1.9f)
      .Cuffs(11.5f, 13.6f, Metal(0x4a4a54), 0.45f)
      .Finish();
}

Creature Juggernaut() {
  // Two metals keep the layers apart: `iron` for breastplate and helmet, `plate` for the pieces on
  // the limbs.
  const Paint plate = Metal(0x8a2420).Patched(0x2a2020, 2, 0.3f, 0.7f), iron = Metal(0x3a383a);
  return Figure(kHulk, kAshen, Face::kFanged)
      .Trousers(Cloth(0x242224))
      .Shoes(0x1a1818, 5)
      .Greaves(plate)
      .Breastplate(iron)
      .Belt(0x3a2418)
      .Pauldrons(plate, 3)
      .Cuffs(8, 13.6f, plate, 0.4f)
      .VisorHelmet(iron, Embers())
      .Horns(5)
      .Finish(1.1f);
}

Creature Wrestler() {
  const Paint silk = Cloth(0x20a060).Shiny(0.2f), gold = Metal(0xe8b830);
  Figure figure(kHulk, kRaw, Face::kFanged);
  figure.Trousers(silk)
      .Shoes(0xe8c030, 10)
      .Band(24.3f, 2.6f, Plain(0x1a1816))
      .Cuffs(11, 13.6f, gold, 0.25f)
      .BareRibs(kLeftSide);
  // The buckle uses the band's height of 24.3, so it stays on the belt as long as both numbers
  // agree.
  figure.trunk.On(kPelvis).Add(Egg(figure.Front(0, 24.3f), {2.6f, 2, 0.6f}), gold);
  // One shape serves twice. The silk mask leaves it open, and the gold trim is the same shape
  // grown by 0.35 with the original taken out, which leaves a rim round each eye.
  const Shape eyeholes = Egg({1, 0.05f, 2.4f}, {0.85f, 0.65f, 1.4f}).Mirrored();
  figure.head.Coat(Layer(-1.3f, 9).Without(eyeholes), 0.08f, silk)
      .Stain(eyeholes.Grown(0.35f).Without(eyeholes), gold);
  return figure.Mohawk(0xf0d040).Finish();
}

Creature Cinderback() {
  Figure figure(kHulk, {0x5a504c, 0x302a2c, 0xffb030}, Face::kSkull);
  figure.Cracks(0xff7a20).Trousers(Cloth(0x4a2c20), 15, 13).Drool(Embers());
  // Dark rock with glowing orange in place of the quarryman's grey.
  return Petrify(figure, Scaly(0x403a3a, 0xff7020, 2.2f).Glowing(0.5f))
      .Horns(2.5f, Plain(0x2a2426))
      .Finish(1.05f);
}

Creature Slob() {
  return Figure(kFat, kSallow)
      .Trousers(Cloth(0x3c5a80), 12, 13)
      .Shoes(0xb0aca0)
      .Shirt(Cloth(0xc84430), Figure::kShortSleeve, 28.5f, 0.14f)
      .Hair(0x4a3424, 0.6f)
      .Wound(3.2f, 25.5f, 1.7f)
      .Finish();
}

Creature Bloater() {
  // One paint for sac, boils and drool, so they read as the same fluid.
  const Paint venom = Luminous(0x58d818, 0xdcff50, 1.6f);
  return Figure(kFat, {0x788c58, 0x48583c, 0xe0ff50}, Face::kSkull)
      .Trousers(Cloth(0x34302a), 9, 6)
      .Sac(venom, 26.5f, 5.4f)
      .Boils(venom, 1.9f)
      .Drool(venom)
      .Finish();
}

Creature Surgeon() {
  const Paint coat = Cloth(0xe8ece8), green = Luminous(0x20d890, 0xa0ffd8, 2);
  Figure figure(kFat, kDrowned);
  figure.Trousers(Cloth(0x3a9484))
      .Shoes(0xd0d0c8)
      .Shirt(coat, Figure::kRolledSleeve, 21, 0.08f)
      .Tanks(green, 1.9f)
      .Gloves(Plain(0x50b8d8))
      .Hat(Cloth(0x3a9484), 0, 2);
  // Two crossed bars make the badge. Their depth of 4 lets them reach the curved belly along their
  // whole length, and as a stain they colour the coat without adding to it.
  const Vec3 badge = figure.Front(0, 27.5f);
  figure.trunk.Stain(Block(badge, {3.4f, 1.1f, 4}).With(Block(badge, {1.1f, 3.4f, 4})), green);
  return figure.Finish();
}

Creature Powderkeg() {
  return Figure(kFat, kRaw)
      .Cracks(0xffa030)
      .Trousers(Cloth(0xd8b020).Striped(0x1a1a1a, {1.6f, 1.6f, 0}), 10, 10)
      .Sac(Embers(), 26.3f, 6)
      .Boils(Embers(), 2.2f)
      .Drool(Embers())
      .Finish();
}

Creature Broodhost() {
  Figure figure(kFat, kLivid, Face::kSkull);
  // Those inside press their faces against the skin.
  for (const Vec2& place : {Vec2(-4.2f, 27.5f), Vec2(4, 25.6f), Vec2(3.6f, 31)}) {
    const Vec3 at = figure.Front(place.x, place.y);
    // Two eyes and a mouth, laid out round the origin. Mirroring comes before the move to `at`;
    // the other way round, the second eye would land on the far side of the body.
    const Shape hollows =
        Ball({0.8f, 0.4f, 1.5f}, 0.6f).Mirrored().With(Egg({0, -1.1f, 1.4f}, {0.6f, 0.8f, 0.7f}));
    // The egg sits 0.3 behind the surface and blends widely, so it looks like something pushing
    // from inside.
    figure.trunk.On(kSpine)
        .Add(Egg(at - kForward * 0.3f, {2, 2.5f, 2.1f}), Skin(0xd8ccc0, 0xa89898), 0.8f)
        .Carve(hollows.At(at), 0.2f, Gullet());
  }
  return figure.Stitches({0, 22.5f}, {-0.5f, 35}).Trousers(Cloth(0x3c3040), 13, 10).BareBrain().Finish();
}

Creature Stoker() {
  return Figure(kFat, {0x94786c, 0x54403c, 0xffa030})
      .Trousers(Cloth(0x2a2624))
      .Shoes(0x1a1818, 7)
      .Apron(Cloth(0x5a3418).Worn(0.4f, 0x9a7040), 14, 34)
      .Tanks(Metal(0xd02818), 2.5f)
      .Sac(Embers().Striped(0x1a1412, {1.3f, 0, 0}, 0.4f), 26.5f, 3.8f)
      .Gloves(Cloth(0x7a5028))
      .GasMask(0xff8020)
      .Drool(Plain(0x181412))
      .Finish();
}

Creature Bombsuit() {
  // `light` is used for the band, the sac and the visor, so the suit glows in one colour.
  const Paint suit = Cloth(0x34508c), plate = Metal(0x8090a4), light = Luminous(0x40c8ff, 0xd0f8ff);
  return Figure(kFat, kAshen)
      .Trousers(suit)
      .Shoes(0x18181c, 6)
      .Greaves(plate)
      .Shirt(suit, Figure::kLongSleeve, 21, 0)
      .Breastplate(plate)
      .Band(24, 0.9f, light)
      .Sac(light, 31.5f, 1.9f)
      .Collar(suit)
      .Pauldrons(plate)
      .Gloves(Cloth(0x1c1c20))
      .VisorHelmet(plate, light)
      .Finish(1.1f);
}

Creature Butcher() {
  const Paint whites = Cloth(0xe4e0d4).Patched(0x8a1414, 2.6f, 0.42f, 0.9f);
  return Figure(kFat, {0xd8a498, 0xa86c68, 0xfff0a0}, Face::kFanged)
      .Trousers(Cloth(0x2c2a2c))
      .Shoes(0x1c2a20, 8)
      .Apron(whites, 13, 34)
      .Braces(whites)
      .Hat(Cloth(0xece8dc), 0, 4.6f)
      .Cuffs(10, 13.6f, Cloth(0x3a2418), 0.25f)
      .Finish();
}

Creature Bomber() {
  Figure figure(kSquat, kMouldy, Face::kFanged);
  figure.Trousers(Cloth(0x3a342c), 11, 11)
      .Shoes(0x2a221c)
      .Band(26.5f, 2.2f, Cloth(0x1c1a18))
      .Braces(Cloth(0x1c1a18))
      .Mohawk(0xff7a18);
  // The sticks are placed against a copy without any sticks. Measured on the growing trunk, one
  // could come to rest on its neighbour.
  const Sculpture bare = figure.trunk;
  // Steps of 19 degrees run from -95 to 95, round the front and sides. The middle one is skipped
  // to leave room for the clock, so ten are added.
  for (int stick = -5; stick <= 5; ++stick) {
    const Vec3 at = Touch(bare, {0, 26.5f, 2}, FromEuler({0, stick * 19.f, 0}) * -kForward);
    const Paint dynamite = Plain(0xe82818).Glowing(0.3f).Striped(0x1c1a18, kUp * 26.5f, 0.06f);
    if (stick != 0) figure.trunk.On(kSpine).Add(Rod(at - kUp * 3.6f, at + kUp * 3.8f, 1.15f, 0.3f), dynamite);
  }
  const Vec3 clock = figure.Front(0, 26.5f);
  // No bone is selected here: the clock joins the spine because the loop's last stick selected it.
  figure.trunk.Add(Block(clock, {1.9f, 2.1f, 1.2f}, 0.3f), Metal(0x303034))
      .Stain(Ball(clock + kForward * 1.2f, 1.45f), Embers());
  return figure.Finish();
}

}  // namespace

// The strings and makers are paired by hand and the numbers in the names don't follow the order of
// the functions above, so check the pair when adding one.
std::vector<Kind> Heavies() {
  return {{"Dakuaitou", Bruiser},      {"Dakuaitou2", Quarryman}, {"Dakuaitou3", Frostback},
          {"Dakuaitou4", Patchwork},   {"Dakuaitou5", Wrestler},  {"Dakuaitou6", Cinderback},
          {"Dakuaitou11", Juggernaut}, {"Dapang", Slob},          {"Dapang2", Bloater},
          {"Dapang3", Surgeon},        {"Dapang4", Powderkeg},    {"Dapang5", Broodhost},
          {"Dapang6", Stoker},         {"Dapang7", Bombsuit},     {"Dapang_weapon", Butcher},
          {"aidongggua", Bomber}};
}

}  // namespace forge::creatures
