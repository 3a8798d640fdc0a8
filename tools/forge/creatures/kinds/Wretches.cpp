/*
 * Builds the thin creatures, each a Figure of the kFrail build that is dressed, damaged and closed
 * with Finish. Some take a named skin, others spell out three colours of their own. Several stop
 * the chain to work on the head or trunk directly, and must do so before Finish. Wretches lists
 * the functions under the names of their kinds.
 */
#include "forge/creatures/humanoid/Figure.h"
#include "forge/creatures/kinds/Kinds.h"

// The thin and quick. As with all kinds, a glow tells the ability: green spits, violet rises again, red
// rages.
namespace forge::creatures {
namespace {

Creature Starveling() {
  return Figure(kFrail, kAshen, Face::kSkull)
      .Trousers(Cloth(0x6a5238), 15, 17.5f)
      .Hair(0x8a8a84, 0.35f)
      .BareRibs(kRightSide)
      .BareBone(kLeftSide)
      .Finish();
}

Creature Patient() {
  const Paint gown = Cloth(0xa8d0e0).Striped(0x4878a0, {1.3f, 0, 0}, 0.25f, 0.6f);
  return Figure(kFrail, kSallow)
      .Shirt(gown, Figure::kShortSleeve, 21, 0.15f)
      .Skirt(gown, 16)
      .Bandages()
      .Wound(1.2f, 29, 1.2f)
      .Finish();
}

Creature Jogger() {
  const Paint top = Cloth(0xe858a0);
  Figure figure(kFrail, kDrowned);
  figure.Trousers(Cloth(0x28262e), 9, 13)
      .Shoes(0xe8e8e0)
      .Shirt(top, Figure::kNoSleeve, 29.5f, 0.05f)
      .Cuffs(12.3f, 13.6f, top)
      .LongHair(0x9a4a20)
      .Wound(0.6f, 26.5f, 1.2f);
  // The headband: a slice of the head between heights 1.5 and 2.3, coated in the paint of the top
  // and the wristbands. It comes after the hair so as to lie over it.
  figure.head.Coat(Layer(1.5f, 2.3f), 0.12f, top);
  return figure.Finish(0.95f);
}

Creature Convict() {
  const Paint stripes = Cloth(0xe0dcd0).Striped(0x22222a, {0, 2.6f, 0});
  return Figure(kFrail, kMouldy)
      .Trousers(stripes, 6, 8)
      .Band(3.4f, 1.2f, Metal(0x505258))
      .Shirt(stripes, Figure::kRolledSleeve, 24)
      .Cuffs(12.6f, 13.9f, Metal(0x505258), 0.4f)
      .BareBrain()
      .Finish();
}

Creature Flayed() {
  Figure figure(kFrail, {0xc8483c, 0x7a1c20, 0xfff8c0}, Face::kFanged);
  // The blotches go on while the trunk is still bare, so the trousers, ribs and spikes that follow
  // keep their own colours.
  figure.trunk.Stain(Blotches({0.35f, 4, 0.35f}, 0.3f), Plain(0xe8b0a0), 0.1f, 0.5f);
  return figure.Trousers(Cloth(0x262226), 18, 16)
      .BareRibs(kLeftSide)
      .BackSpikes(Ivory(), 4)
      .Claws(2.2f)
      .Finish();
}

Creature Revenant() {
  const Paint shroud = Cloth(0x4a2c6c);
  // The third skin colour and the cracks are both violet, the sign of a creature that rises again.
  // Keep them alike when recolouring.
  return Figure(kFrail, {0xd4d0c8, 0x948ca4, 0xe070ff}, Face::kSkull)
      .Cracks(0xd060ff)
      .Jacket(shroud, Figure::kRolledSleeve, 1.5f, 21)
      .Skirt(shroud, 11)
      .Hood(shroud)
      .Claws(1.2f)
      .Drool(Plain(0x6a2890))
      .Finish();
}

Creature Butcherboy() {
  Figure figure(kFrail, kRaw);
  // Trousers, braces and apron share one blue, and together make a pair of dungarees.
  figure.Trousers(Cloth(0x34486a), 7, 5)
      .Braces(Cloth(0x34486a))
      .Apron(Cloth(0x34486a), 22, 31)
      .Shoes(0x3a2a1c);
  // The sack mask. One eyehole is cut at x = 1 and mirrored to -1. The mouth is a flat line
  // crossed by five stitches that start at x = -0.9 and step by 0.45, so they fall at -0.9, -0.45,
  // 0, 0.45 and 0.9. Change the count or the step, and the start must move to keep them centred.
  figure.head.On(kHead)
      .Add(Egg({0, -0.7f, 1.5f}, {2.2f, 3.1f, 1.7f})
               .Without(Egg({1, 0.05f, 3}, {0.62f, 0.48f, 1.6f}).Mirrored()),
           Cloth(0xc8a868))
      .Stain(Block({-0.9f, -2.2f, 3}, {0.07f, 0.45f, 1})
                 .Repeated({0.45f, 0, 0}, 5)
                 .With(Block({0, -2.2f, 3}, {1.2f, 0.09f, 1})),
             Plain(0x201410));
  return figure.Hat(Fibrous(0xc8a850, 0x7a5c24, kRight, 0.3f), 2.2f, 2.2f).Finish();
}

// The one venom for sacs, boils, blisters and drool, so that Hag and Spitter show the same green.
Paint Venom() { return Luminous(0x58d818, 0xdcff50); }

Creature Hag() {
  const Paint rags = Cloth(0x2c4a34);
  return Figure(kFrail, {0xa8b890, 0x70805c, 0xb0ff30}, Face::kFanged)
      .Shirt(rags, Figure::kRolledSleeve, 21)
      .Skirt(rags, 7)
      .Sac(Venom(), 26.5f, 3.1f)
      .LongHair(0xdcdcd4)
      .Claws(1.6f)
      .Drool(Venom())
      .Finish();
}

Creature Spitter() {
  Figure figure(kFrail, {0x6a7c58, 0x3c4a3c, 0xd0ff40}, Face::kFanged);
  figure.Trousers(Cloth(0xc8b428), 5, 9)
      .Shoes(0x1e201e, 6)
      .Boils(Venom(), 2.3f)
      .Sac(Venom(), 34.6f, 2.5f)
      .BareBone(kRightSide)
      .Drool(Venom());
  // Blister works on a single part, not on the whole figure, so it stands outside the chain.
  Blister(figure.head.On(kHead), {0, 0.8f, 0}, {0.7f, 1, 0}, 3, 1.1f, Venom());
  return figure.Finish(1.15f);
}

}  // namespace

std::vector<Kind> Wretches() {
  return {{"cuipi1", Starveling},       {"cuipi2", Patient},     {"cuipi3", Jogger},
          {"cuipi4", Convict},          {"cuipi5", Flayed},      {"cuipi9", Revenant},
          {"CuiPi_weapon", Butcherboy}, {"Dufushangshi01", Hag}, {"Duyeguairen", Spitter}};
}

}  // namespace forge::creatures
