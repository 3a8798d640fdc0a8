/*
 * Builds the walking townspeople, one function to a creature. Each starts a Figure from the
 * kWalker build and a skin, adds clothes, headgear and damage in a chain of calls, and closes with
 * Finish, which hands over the Creature. Where a detail needs a point on the figure or one of its
 * parts, the figure gets a name, so that the chain can stop, reach into it and go on. The two
 * football players share their kit through Footballer. Walkers pairs the functions with the names
 * of the kinds and calls none of them itself.
 */
#include "forge/creatures/humanoid/Figure.h"
#include "forge/creatures/kinds/Kinds.h"

// The townspeople, in what they wore that day.
namespace forge::creatures {
namespace {

// Shared by Lumberjack and DoorBearer, so a change here shows on both.
Paint Denim() { return Cloth(0x46628c).Patched(0x8098b4, 3, 0.35f, 0.4f); }

Creature Firefighter() {
  // One reflector paint serves both bands of the jacket, the band on the trousers and the cuffs,
  // so the stripes keep the same colour and glow.
  const Paint turnout = Cloth(0xb8552a), reflector = Plain(0xf0e840).Glowing(0.4f);
  return Figure(kWalker, kAshen)
      .Trousers(Cloth(0x3a3430))
      .Band(9, 1.3f, reflector)
      .Shoes(0x1c1c1e, 6.5f)
      .Shirt(Cloth(0x2a2c34), Figure::kNoSleeve)
      .Jacket(turnout, Figure::kLongSleeve, 0.15f, 19.5f)
      .Collar(turnout)
      .Band(31, 1.3f, reflector)
      .Band(21.3f, 1.2f, reflector)
      .Cuffs(4, 5.3f, reflector)
      .Belt(0x24201c)
      .Tanks(Metal(0xd0b030), 1.5f)
      .Gloves(Cloth(0x4a3a28))
      .HardHat(Plain(0xc8261c).Shiny(0.4f).Worn(0.5f, 0x302824), 1.4f)
      .Wound(-2, 27.5f, 1.3f)
      .Finish();
}

Creature Clerk() {
  return Figure(kWalker, kMouldy)
      .Trousers(Cloth(0x45464e), 3.4f, 9)
      .Shoes(0x3a2618)
      .Belt(0x2a1c14)
      .Shirt(Cloth(0xdcdcd2), Figure::kRolledSleeve, 24.8f)
      .Collar(Cloth(0xdcdcd2))
      .Tie(0xa82024)
      .Hair(0x3a2c22, 0.7f)
      .BareRibs(kLeftSide)
      .Finish();
}

Creature Policeman() {
  // The collar takes the same paint as the shirt, so the two read as one garment.
  const Paint shirt = Cloth(0x4f7fc0);
  Figure figure(kWalker, kSallow);
  figure.Trousers(Cloth(0x1f2a48))
      .Shoes(0x141416)
      .Shirt(shirt, Figure::kShortSleeve, 24, 0.12f)
      .Collar(shirt)
      .Tie(0x161c30)
      .Pockets(32, Cloth(0x3a62a0))
      .Belt(0x121214)
      .PeakedCap(0x24335c)
      .BareBone(kLeftSide)
      .Wound(2, 27.3f, 1.2f);
  // The badge and the tall, narrow block below are shapes of their own rather than clothes, so
  // they go straight onto the trunk, one on the chest and one on the pelvis. Front supplies the
  // place for the badge, which is why the figure has a name here. Finish has to wait until both
  // are on.
  figure.trunk.On(kChest).Add(Egg(figure.Front(-2.3f, 34), {0.65f, 0.75f, 0.3f}),
                              Plain(0xf0c040).Glowing(0.5f));
  figure.trunk.On(kPelvis).Add(Block({4.5f, 22, 0.3f}, {0.55f, 2, 1}, 0.4f), Plain(0x18181a).Shiny(0.2f));
  return figure.Finish();
}

Creature Partygoer() {
  // The dress is a shirt and a skirt in one paint. Give either its own paint and it falls into two
  // garments.
  const Paint dress = Cloth(0xc02a3c);
  return Figure(kWalker, kPallid)
      .Shoes(0x241418, 2.2f)
      .Shirt(dress, Figure::kNoSleeve, 22, 0.12f)
      .Skirt(dress, 14.5f)
      .Band(26, 1.1f, Plain(0x1a1416))
      .LongHair(0x2c2024)
      .Wound(2.4f, 34.5f, 1.1f)
      .Wound(-2.9f, 9, 0.8f)
      .Finish(0.95f);
}

Creature Lumberjack() {
  // The same dark stripe is laid twice, once by x and once by y, and the crossing makes the
  // checks. Both steps are 2.2, which keeps the checks square, so change them together.
  const Paint plaid = Cloth(0x3f8a4c)
                          .Striped(0x14201a, {2.2f, 0, 0}, 0.45f, 0.5f)
                          .Striped(0x14201a, {0, 2.2f, 0}, 0.45f, 0.5f);
  return Figure(kWalker, kLivid)
      .Trousers(Denim())
      .Shoes(0x6a4624, 5)
      .Shirt(Cloth(0xc8c0a8), Figure::kNoSleeve, 24, 0.3f)
      .Jacket(plaid, Figure::kRolledSleeve, 1.3f)
      .Beard(0x8a4a22)
      .Cap(Cloth(0xb8302a))
      .Wound(0, 28, 1.3f)
      .Finish();
}

Creature Roadworker() {
  const Paint reflector = Plain(0xe4e8e4).Glowing(0.3f);
  // Shirt is called twice: first the grey one with short sleeves, then the orange vest with none,
  // which leaves the grey sleeves in view.
  return Figure(kWalker, kDrowned)
      .Trousers(Cloth(0x54483a), 3.4f, 3.4f)
      .Shoes(0x4a3420, 5)
      .Shirt(Cloth(0x555a60), Figure::kShortSleeve)
      .Shirt(Cloth(0xff7a14).Glowing(0.15f), Figure::kNoSleeve, 23.5f, 0.1f)
      .Braces(reflector)
      .Band(27, 1.1f, reflector)
      .Gloves(Cloth(0xc8a050))
      .HardHat(Plain(0xf2c81c).Shiny(0.35f).Worn(0.5f, 0x5a4a30))
      .BareRibs(kRightSide)
      .Finish(1.05f);
}

Creature Nurse() {
  const Paint scrubs = Cloth(0x58c0b4);
  Figure figure(kWalker, kSallow);
  figure.Trousers(scrubs, 7, 3.4f)
      .Shoes(0xd8d8d0)
      .Shirt(scrubs, Figure::kShortSleeve, 22, 0.1f)
      .Apron(Cloth(0xe8e8e0), 17)
      .LongHair(0xc8a050)
      .Hat(Cloth(0xf0f0e8), 0, 2.3f)
      .Wound(-2.6f, 15, 1.1f);
  // Both blocks of the badge share this point and the depth of 2. Their union is a cross with arms
  // 1.5 long and 0.5 wide, three to one.
  const Vec3 badge = figure.Front(0, 30.5f);
  figure.trunk.Stain(Block(badge, {1.5f, 0.5f, 2}).With(Block(badge, {0.5f, 1.5f, 2})), Plain(0xc81c1c));
  return figure.Finish(0.95f);
}

Creature Soldier() {
  // Two layers of patches over the green, the dark ones first and the pale ones after them.
  // Trousers, shirt and helmet take the same paint.
  const Paint camouflage = Cloth(0x6c7644).Patched(0x39421f, 2, 0.45f).Patched(0xa09466, 1.7f, 0.33f);
  const Paint webbing = Cloth(0x4a4630);
  return Figure(kWalker, kAshen, Face::kSkull)
      .Trousers(camouflage)
      .Shoes(0x221e1a, 6.5f)
      .Shirt(camouflage, Figure::kLongSleeve, 23, 0.12f)
      .Braces(webbing)
      .Belt(0x34301f)
      .Pockets(27, webbing)
      .Pockets(31.5f, webbing)
      .HardHat(camouflage, 0.1f)
      .BareBone(kRightSide)
      .Wound(-2.6f, 17, 1.2f)
      .Finish(1.05f);
}

// The kit of both players. The jersey colour paints the socks, shirt, breastplate, shoulders and
// helmet, while the trim paints the trousers, the number and the second colour of the helmet. It
// returns a reference to the figure it was given, which in both callers is a temporary that dies
// at the end of their statement. Call Finish in that same statement, and never keep the reference.
Figure& Footballer(Figure&& figure, int jerseyHex, int trimHex, const char* number, int spikes) {
  const Paint jersey = Cloth(jerseyHex);
  return figure.Band(6, 7, Cloth(jerseyHex))
      .Trousers(Cloth(trimHex), 10.5f, 10.5f)
      .Shoes(0x18181a)
      .Shirt(jersey, Figure::kShortSleeve, 24, 0.08f)
      .Breastplate(jersey)
      .Number(number, trimHex, 32)
      .Pauldrons(jersey, spikes)
      .Cuffs(12, 13.6f, Cloth(0xe8e4d8))
      .Belt(0x202020)
      .FootballHelmet(jerseyHex, trimHex);
}

Creature Linebacker() {
  // The braces make a temporary Figure that lives until the semicolon, long enough for the wound
  // and Finish. The 0 leaves the shoulders without spikes, where Mauler asks for 3.
  return Footballer({kWalker, kMouldy}, 0x2850c0, 0xece8dc, "83", 0).Wound(1.5f, 26.5f, 1.1f).Finish(1.1f);
}

Creature Mauler() {
  return Footballer({kWalker, kRaw, Face::kFanged}, 0x26242a, 0xf0b81c, "66", 3).Finish(1.1f);
}

Creature Punk() {
  // One leather for the jacket, its collar and the wristbands. There is no shirt, so the ribs
  // bared before the jacket goes on lie directly beneath it.
  const Paint leather = Cloth(0x2a2830).Shiny(0.2f);
  return Figure(kWalker, kPallid, Face::kSkull)
      .Trousers(Cloth(0x7a2038).Striped(0x201018, {0, 1.8f, 0}, 0.3f, 0.6f))
      .Shoes(0x161618, 8)
      .Belt(0x161618)
      .BareRibs(kRightSide)
      .Jacket(leather, Figure::kShortSleeve, 2)
      .Collar(leather)
      .Pauldron(kLeftSide, Metal(0x44464c), 2)
      .Cuffs(11.5f, 13.6f, leather, 0.25f)
      .Mohawk(0xff3c9c)
      .Finish();
}

Creature DoorBearer() {
  return Figure(kWalker, kMouldy, Face::kSkull)
      .Trousers(Denim(), 8, 3.4f)
      .Shoes(0xb8b4a8)
      .Shirt(Cloth(0x9a8a68), Figure::kLongSleeve, 22)
      .Pockets(26, Cloth(0x8a7a58))
      .Hood(Cloth(0x9a8a68))
      .Wound(2, 32, 1.3f)
      .Finish();
}

Creature RiotOfficer() {
  // Metal for the plates and cloth for what is under them: the greaves follow the trousers, and
  // the breastplate follows the shirt.
  const Paint armour = Metal(0x2c3850), uniform = Cloth(0x38486c);
  return Figure(kWalker, kAshen)
      .Trousers(uniform)
      .Shoes(0x141416, 5)
      .Greaves(armour)
      .Shirt(uniform, Figure::kLongSleeve, 23, 0.1f)
      .Breastplate(armour)
      .Belt(0x121214)
      .Gloves(Cloth(0x1a1a1c))
      .VisorHelmet(Metal(0xd8dce0), Plain(0x1c4060).Shiny(0.6f))
      .Finish(1.05f);
}

Creature Ironclad() {
  // The rust is part of the paint, so greaves, breastplate, shoulders, cuffs and helmet all carry
  // it. Only the visor differs, with a luminous paint of two colours.
  const Paint iron = Metal(0x4a4644).Patched(0x7a3c1c, 2, 0.35f, 0.7f);
  return Figure(kWalker, kRaw, Face::kFanged)
      .Trousers(Cloth(0x4a1c1c))
      .Shoes(0x1a1818, 5)
      .Greaves(iron)
      .Shirt(Cloth(0x5a1e1e), Figure::kLongSleeve)
      .Breastplate(iron)
      .Pauldrons(iron, 2)
      .Cuffs(8.5f, 13.5f, iron, 0.35f)
      .VisorHelmet(iron, Luminous(0xff3010, 0xffa030))
      .Horns(3.5f)
      .Finish(1.1f);
}

}  // namespace

// The names are keys, mixed case included. The cast and horde lists in Pictures.cpp load models by
// some of them, such as luren1 and jingcha1, so a kind renamed here must be renamed there too.
std::vector<Kind> Walkers() {
  return {{"xiaofang1", Firefighter},
          {"luren1", Clerk},
          {"jingcha1", Policeman},
          {"luren2", Partygoer},
          {"luren5", Lumberjack},
          {"luren6", Roadworker},
          {"luren7", Nurse},
          {"luren8", Soldier},
          {"ganlandui", Linebacker},
          {"GanLanDui_weapon", Mauler},
          {"LuRen_weapon", Punk},
          {"luren_hudun_yiji", DoorBearer},
          {"luren_hudun_erji", RiotOfficer},
          {"luren_hudun_sanji", Ironclad}};
}

}  // namespace forge::creatures
