/*
 * Builds each boss from a stock Figure with a body build, three colours and a face, then dresses
 * it through chained calls that end in Finish, which yields the Creature. Where the chain has no
 * call for a detail, the function works on the figure's trunk, head or arms directly, before
 * finishing. Bosses pairs each name with the function that makes its creature.
 */
#include "forge/creatures/humanoid/Figure.h"
#include "forge/creatures/kinds/Kinds.h"

// The two-legged bosses.
namespace forge::creatures {
namespace {

// Handed to Finish for every boss except the corpse driver of rank 0, which gets 1.
constexpr float kBossDetail = 1.5f;

Creature GaleGiant() {
  const Paint paint = Plain(0x50f0e0).Glowing(0.7f), blade = Mottled(0xe8f0ec, 0x88b8b8, 2);
  Figure figure(kGiant, {0x8c9ca8, 0x54607c, 0x90fff0}, Face::kFanged);
  // A single thin bar, tilted by 28 degrees, is repeated at steps of 1.7 up the chest and mirrored
  // to the other side. The cuffs below share its glowing paint, so the markings match.
  figure.trunk.Stain(Block({3, 30.5f, 0}, {2.6f, 0.3f, 9}, 0, {0, 0, 28}).Repeated(kUp * 1.7f, 3).Mirrored(),
                     paint);
  return figure.Cuffs(2, 2.8f, paint, 0)
      .Cuffs(3.6f, 4.4f, paint, 0)
      .Trousers(Cloth(0x1e3a48), 11, 11)
      .Band(6, 5, Cloth(0xc8c4b0).Striped(0x5a5648, {0.3f, 0.9f, 0}, 0.15f))
      .Sash(Cloth(0x3a2a1e))
      .Belt(0x3a2a1e)
      .BackSpikes(blade, 8)
      .ArmSpikes(blade, 6)
      .Claws(1.8f)
      .LongHair(0xe8f0f0)
      .Finish(1, kBossDetail);
}

Creature GreenHead() {
  const Paint growth = Scaly(0x68f040, 0x14601c, 1.1f).Glowing(0.55f);
  Figure figure(kFat, {0xc0b4a0, 0x8c8074, 0xf0ff80}, Face::kFanged);
  // The egg sits 1.3 off the middle but is 2.6 in radius, so it and its mirror image overlap into
  // one growth with two lobes.
  figure.head.Stain(Layer(-2.5f, 9), Plain(0x48a830), 1.5f, 0.55f)
      .On(kHead)
      .Add(Egg({1.3f, 3.5f, -0.3f}, {2.6f, 2.6f, 3.3f}).Mirrored().Ragged(0.3f, 1.2f), growth, 0.5f);
  return figure.Stitches({-5, 23.5f}, {4, 31})
      .Trousers(Cloth(0x4a3828), 11, 8)
      .Sash(Metal(0x5a5a60).Striped(0x18181a, {0.8f, -1, 0}, 0.25f), -1)
      .Boils(Luminous(0x38c838, 0xb8ff70), 1.7f)
      .Cuffs(11.5f, 13.6f, Metal(0x4a4a50), 0.45f)
      .Drool(Plain(0x40a020))
      .Finish(1.5f, kBossDetail);
}

Creature BigHands() {
  Figure figure(kBrute, {0xbca48c, 0x84685c, 0xff5020}, Face::kFanged);
  // Arms hang towards negative y, so this stains everything from 10 down. The -40 lies far beyond
  // the hand, which leaves the ragged upper edge as the only one to be seen.
  for (Sculpture& arm : figure.arms)
    arm.Stain(Layer(-40, -10).Ragged(1.5f, 1.5f), Scaly(0xc04430, 0x48100e, 1.5f), 1);
  return figure.Trousers(Cloth(0xe07020), 9, 12)
      .Belt(0x221c18)
      .BareRibs(kRightSide)
      .Cuffs(10.8f, 13, Metal(0x44464c), 0.6f)
      .Collar(Metal(0x44464c))
      .Claws(0.9f)
      .BackSpikes(Ivory(), 4.5f)
      .Finish(1, kBossDetail);
}

Creature Plaguecaller() {
  // Both paints are shared by several parts: robe by the jacket, skirt and hood, venom by the sac,
  // lower band, boils and drool. A change of colour here reaches them all.
  const Paint robe = Cloth(0x2a2438), venom = Luminous(0x70e820, 0xf0ff70);
  return Figure(kFrail, {0x98a888, 0x5c6c58, 0xc0ff30}, Face::kSkull)
      .Sac(venom, 30, 2.7f)
      .Jacket(robe, Figure::kLongSleeve, 1.9f, 21)
      .Skirt(robe, 4.5f)
      .Band(8.5f, 1, venom)
      .Band(24, 1.2f, Cloth(0x9a8448))
      .Boils(venom, 2)
      .Hood(robe)
      .Horns(6, Mottled(0xb8b090, 0x6a6448, 1))
      .Claws(2.4f)
      .Drool(venom)
      .Finish(1.6f, kBossDetail);
}

/// A robed official of the dead under a paper charm. He splits into two lesser ones, and each of those again.
Creature CorpseDriver(int robeHex, int rank, float size) {
  const Paint robe = Cloth(robeHex), gold = Scaly(0xe0b040, 0x6a4414, 0.7f);
  const Paint charm = Plain(0xf0d030).Glowing(0.4f).Patched(0xc01810, 0.3f, 0.36f);
  Figure figure(kWalker, {0xa8c4c0, 0x688890, 0xff3020}, Face::kFanged);
  // A higher rank means a longer robe and longer claws. The skirt gets 14, 10 or 6 for ranks 0, 1
  // and 2, and the gold band 16.5, 12.5 or 8.5, so the band keeps 2.5 above the skirt's figure;
  // change both together.
  figure.Shoes(0x16161a, 6)
      .Shirt(robe, Figure::kLongSleeve, 21, 0.25f - 0.1f * rank)
      .Skirt(robe, 14.f - 4 * rank)
      .Band(16.5f - 4 * rank, 1.4f, gold)
      .Cuffs(9.5f, 11, gold, 0.4f)
      .Belt(0x8a1818)
      .Claws(1.2f + 0.5f * rank);
  figure.trunk.Coat(Block(figure.Front(0, 30.5f), {2.2f, 2.2f, 2}), 0.1f, gold);
  // Rank 0 has neither collar nor pauldrons, rank 1 has pauldrons of robe cloth, and rank 2 has
  // gold ones.
  if (rank > 0) figure.Collar(gold).Pauldrons(rank > 1 ? gold : robe, rank > 1 ? 2 : 0);
  figure.head.On(kHead)
      .Add(Spindle({{1.5f, 2.6f}, {3.6f, 3.3f + 0.4f * rank}}).Turned(Vec3(-96, 0, 0)), Cloth(0x18161c))
      .Add(Egg({0, 3.6f, -0.4f}, {2.6f, 1.5f, 2.6f}).With(Ball({0, 5.4f, -0.6f}, 0.6f)),
           Fibrous(0xd82820, 0x701010, kUp, 0.3f))
      .Add(Block({0, 0.5f, 3.4f}, {0.55f, 2, 0.13f}, 0.05f, {-4, 0, 4}), charm);
  return figure.Finish(size, rank > 0 ? kBossDetail : 1);
}

Creature DragonHead() {
  const Paint horn = Mottled(0x3a3030, 0x18141a, 1.5f).Shiny(0.25f), fire = Luminous(0xff7018, 0xffe060, 2);
  Figure figure(kGiant, {0xb83828, 0x701c1c, 0xffe030}, Face::kDragon);
  for (Sculpture* part : {&figure.trunk, &figure.head, &figure.arms[0], &figure.arms[1]}) {
    part->Stain(Blotches(Vec3(3), 0.7f), Scaly(0x982820, 0x300c10, 0.9f), 0.5f, 0.55f);
  }
  // The belly glows in bands stacked along the height. The tail hangs from the pelvis, running
  // back and down from radius 2 to 1.5, then curling up and sideways to a tip of 0.3, in the same
  // scales as the blotches above.
  figure.trunk.Coat(Egg({0, 30, 4}, {2.5f, 8.5f, 4}), 0.15f, fire.Striped(0x6a2410, kUp * 1.3f, 0.25f))
      .On(kPelvis)
      .Add(Horn({{0, 23, -2}, 2}, {{0, 15, -12}, 1.5f}, {{3, 19, -17}, 0.3f}),
           Scaly(0x982820, 0x300c10, 0.9f), 1);
  return figure.Skirt(Cloth(0x241e20), 15)
      .Belt(0x8a6420)
      .Horns(6, Ivory())
      .BackSpikes(horn, 8)
      .Cuffs(10, 13.6f, Metal(0xb88830), 0.3f)
      .Claws(1.8f)
      .Drool(Plain(0x241410))
      .Finish(1, kBossDetail);
}

Creature Colossus() {
  const Paint concrete = Mottled(0x9a968c, 0x64625c, 1.5f).Worn(0.6f, 0xd0ccc0), rust = Metal(0x6a3a20);
  Figure figure(kGiant, {0x9ca080, 0x60644c, 0xff4018}, Face::kSkull);
  figure.Trousers(Cloth(0x3a342c), 13, 9)
      .Greaves(rust)
      .BareRibs(kLeftSide)
      .Sac(Luminous(0xff3018, 0xffb040), 31.5f, 1.8f)
      .Sash(rust.Striped(0x181412, {0.8f, 1, 0}, 0.25f))
      .Belt(0x2a221c)
      .Pauldron(kLeftSide, Metal(0xd8b020).Striped(0x1a1a1a, {1.5f, 1.5f, 0}), 3)
      .BackSpikes(rust, 9)
      .Beard(0x4a463c)
      .Horns(3.5f);
  for (const int side : kSides) {
    // A side is an offset to add to a bone, not an index into arms, so the comparison makes the
    // index: 0 for left, 1 for right.
    figure.arms[side == kRightSide]
        .On(kForearm + side)
        .Add(Block({0.6f, -11.3f, 0}, {2.4f, 2.7f, 2.4f}, 0.4f, {0, 25, 4}).Ragged(0.3f, 1.4f), concrete);
  }
  return figure.Finish(1.25f, kBossDetail);
}

}  // namespace

std::vector<Kind> Bosses() {
  // The entries hold functions that take no arguments, so lambdas fix the robe colour, rank and
  // size of the three corpse drivers. Rank and size fall together, from 2 at 1.7 to 0 at 0.95.
  return {{"Boss_jifengjuren", GaleGiant},
          {"LvTouDaPang", GreenHead},
          {"DaShouGuai_Boss", BigHands},
          {"DuyeguairenZhaohuan", Plaguecaller},
          {"Boss_Ganshiren", [] { return CorpseDriver(0x24347c, 2, 1.7f); }},
          {"Boss_Ganshiren2", [] { return CorpseDriver(0x5c2470, 1, 1.3f); }},
          {"Boss_Ganshiren3", [] { return CorpseDriver(0x1e6058, 0, 0.95f); }},
          {"LongTouRen_Boss", DragonHead},
          {"Boss_juren", Colossus}};
}

}  // namespace forge::creatures
