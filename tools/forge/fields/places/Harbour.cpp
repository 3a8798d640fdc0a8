/*
 * Paints and furnishes a container quay and the water around it. Site Harbour sets the light,
 * wraps the site in a Builder and passes that to one function after another, each adding its own
 * solids to the same site. The ground is a single surface whose look is chosen point by point from
 * the signed distance Inland gives, so painted lines, kerb stones and water all follow the same
 * two edges. Ships, crane and lighthouse are built around their own origin and placed by the
 * caller, while the cargo and the barricade use positions measured from the fort.
 */
#include "forge/fields/places/Places.h"
#include "forge/fields/things/Buildings.h"
#include "forge/fields/things/Fort.h"
#include "forge/fields/things/Vehicles.h"
#include "forge/kit/Solids.h"

// A container quay after rain, with the sun going down over the sea and the last ship still moored.
namespace forge::fields {
namespace {

/// The quay's edge runs from behind the fort's left to a corner, and from there to the right.
const Vec3 kQuayStart{-105, 0, -170}, kQuayCorner{-560, 0, 740};
// Governs just the kerb stones right of the corner, which run from x = -560 to 1440. Inland treats
// both edges as endless lines, so the water does not stop where the stones do.
constexpr float kQuayLength = 2000;

/// Negative out on the water.
float Inland(Vec3 point) {
  // Up crossed with the edge's direction (-455, 0, 910) gives (910, 0, 455), which points to the
  // land. Swapping start and corner would flip the sign and turn land into sea.
  const Vec3 inwards = glm::normalize(glm::cross(kUp, kQuayCorner - kQuayStart));
  // The smaller of the two distances wins, so a point must be behind both edges to count as land.
  // The origin is about 170 behind the slanting edge and 740 behind the far one, which makes it
  // 170 inland.
  return std::min(glm::dot(point - kQuayCorner, inwards), kQuayCorner.z - point.z);
}

Look Sea(const Spot& spot) {
  // Waves are longer across x than along z, so their crests lie left to right. Adding the blur to
  // the shorter length stretches the waves where a spot covers more ground, instead of letting
  // them turn into flicker.
  const Vec3 wave = spot.world / Vec3(26, 1, 9 + spot.Blur());
  return {.color = Rgb(0x123038),
          .mirror = 0.78f,
          .ripple = Vec3(0.03f * Fractal(wave + 9.f, 2), 0, 0.06f * Fractal(wave, 3) - 0.02f)};
}

Look Quay(const Spot& spot) {
  // The slanting edge moves 455 sideways over 910 of depth, an angle of about 26.6 degrees.
  // Turning by 26.5 lines the slabs and marked bays up with it; moving either end of that edge
  // means changing this angle too.
  const Vec3 p = spot.world, turned = FromEuler({0, 26.5f, 0}) * p;
  const float blur = spot.Blur(), paint = 0.85f - 0.7f * Blotches(p, 8, 0.35f);
  const Course slab({turned.x, turned.z}, {110, 74}, 1.3f, Vec2(blur));
  Look look{Rgb(0x767874) * (0.86f + 0.24f * slab.chance + 0.16f * Fractal(p / 40.f) +
                             0.08f * Noise(p / std::max(0.5f, spot.blur.x)))};
  look.Shade((1 - 0.6f * slab.joint) * (1 - 0.5f * Veins(p / 60.f + 0.05f * Noise(p / 4.f), 0.014f)));
  look.Coat(0x6a4228, 0.4f * Blotches(p + 31.f, 50, 0.22f, 0.3f));
  // Two patches on the same grid, one slightly smaller. Their difference leaves just the outline
  // of a bay, and the smaller one masks the diagonal stripes inside it.
  const float bay = Patch({turned.x, turned.z}, {150, 250}, {84, 62}, Vec2(blur));
  const float within = Patch({turned.x, turned.z}, {150, 250}, {80, 58}, Vec2(blur));
  look.Coat(0xdcb030, paint * (bay - within + within * Bars(turned.x + turned.z, 34, 6, blur) +
                               Band(Inland(p), 44, 50, blur)));
  // Taking the distance from 84 on both sides draws two dark strips from one band, at 78 to 81 and
  // 87 to 90 inland.
  look.Coat(0x2a2420, 0.8f * Band(std::abs(Inland(p) - 84), 3, 6, blur));
  return look;
}

Look Waterfront(const Spot& spot) {
  // Being static, the finish is put together on the first call and reused for every later spot.
  // Litter and puddles belong to it alone, so neither appears on the sea.
  static const Finish kWetQuay = Finish{Quay}.With(Littered(0.012f)).With(Puddled(0.36f));
  return Inland(spot.world) < 0 ? Sea(spot) : kWetQuay.look(spot);
}

// Both calls walk the edge with the land on their right. The bollards rely on that: they stand 18
// to the inland side, and swapping the ends would set them over the water.
void Edge(const Builder& b, Vec3 from, Vec3 to) {
  // The count is rounded down and the length then stretched to fill the edge exactly. The slanting
  // edge is about 1017 long, giving 8 stones of 127; the other gives 16 of 125. An edge shorter
  // than 125 gets no stones.
  const int stones = glm::distance(from, to) / 125;
  const float length = glm::distance(from, to) / stones;
  for (int i = 0; i < stones; ++i) {
    const Builder stone = b.At(Lerp(from, to, (i + 0.5f) / stones), BearingOf(to - from) - 90);
    stone.Box({}, {length, 8, 12}, Concrete(0xb8a040).With(Chevrons(0x1c1c1c, 0, 9, 20)));
    // All 8 stones of the slanting edge get a bollard, but just the first 9 of the 16 along the
    // far one.
    if (i < 9)
      stone.At({0, 0, -18}).Lathe({{7, 0}, {5, 12}, {8.5f, 15}, {7, 19}, {0, 20}}, 7, Steel(0x24262a, 0.4f));
  }
}

/// With its bow to -x.
void ShipHull(const Builder& b, float length, float beam, float height, const Finish& finish) {
  const float x = length / 2, z = beam / 2;
  const std::vector<Vec2> deck = {{-x, 0},          {-x * 0.84f, z * 0.62f}, {-x * 0.58f, z},
                                  {0, z},           {x * 0.85f, z},          {x, z * 0.6f},
                                  {x, -z * 0.6f},   {x * 0.85f, -z},         {0, -z * 1.01f},
                                  {-x * 0.58f, -z}, {-x * 0.84f, -z * 0.62f}};
  // The deck outline is extruded downwards and then tipped over by 90 degrees, so its second
  // coordinate becomes the beam and the extrusion becomes the height, with the keel at 0.
  const Mesh hull =
      ExtrudedMesh(deck, -height, 0).Placed({}, FromEuler({90, 0, 0})).Changed([&](Vertex& vertex) {
        Vec3& p = vertex.position;
        // Points at the keel are drawn in to 88% of the length and 80% of the beam. Those at the
        // deck rise from a quarter of the length in front of the middle towards the bow, by up to
        // 35%: a deck at 135 ends at about 182.
        p *= p.y < 1 ? Vec3(0.88f, 1, 0.8f) : Vec3(1, 1 + 0.35f * Ramp(-0.5f * x, -x, p.x), 1);
      });
  b.Add(hull.Smoothed(40), finish);
}

void Freighter(const Builder& b) {
  constexpr float kDeck = 135;
  ShipHull(b, 1150, 200, kDeck,
           Steel(0x2a3640, 0.3f)
               .With(Painted(0x8a2a1e, {0, 0}, {900, 62}))
               .With(Painted(0xd8d4c8, {0, 65}, {900, 3}))
               .With(Lettered("MARY VESPER", 0xe0dcd0, {-330, 112}, 20))
               .With(Grimy()));
  const Builder deck = b.At({0, kDeck, 0});
  const Finish white = Steel(0xd0d0c8, 0.2f);
  // Each storey is 14 shorter than the one below. The top one is 220 wide on a hull of 200, so it
  // juts out 10 over either side.
  for (int level = 0; level < 4; ++level)
    deck.At({400, level * 46, 0})
        .Box({}, {170 - level * 14, 46, level == 3 ? 220 : 160},
             white.With(Glazed({0, 27}, {13, 13}, 7, 8, 0.3f)));
  deck.At({500, 90, 0})
      .Lathe({{32, 0}, {27, 150}}, 8, Steel(0xb03424).With(Painted(0x181818, {0, 140}, {60, 18})));
  // The feet follow what is beneath them: the front mast starts 20 up because the deck is already
  // rising there, the other on top of four storeys of 46, at 184.
  for (const Vec3& mast : {Vec3(-440, 20, 0), {390, 184, 0}}) {
    deck.Rod(mast, mast + kUp * 150.f, 4, white, 4, 2);
    deck.Box(mast + kUp * 110.f, {4, 3, 70}, white);
  }
  // Ends 48 above the deck's level, where the raised bow has its tip.
  Cable(deck, {-440, 168, 0}, {-570, 48, 0}, 4, 1.2f);
  for (int column = 0; column < 4; ++column) {
    // Gives stacks of 2, 1, 3 and 2 containers, from the bow backwards.
    for (int level = 0; level < 1 + (column * 5 + 1) % 3; ++level)
      Container(deck.At({column * 154 - 250, level * 62, -55}),
                deck.Pick({0x9a3a28, 0x2c6078, 0xb0822c, 0x4a6a48}), "");
  }
  // Burns on top of the first stack, whose two containers of 62 reach 124. Changing the stack
  // heights means moving the fire and its smoke.
  Blaze(deck.At({-230, 122, -50}), 4);
  SmokeColumn(deck.At({-230, 170, -40}), 1);
}

void Gunboat(const Builder& b) {
  const Finish grey = Steel(0x7a868a, 0.18f);
  ShipHull(b, 520, 110, 46,
           grey.With(Painted(0x1c1c1c, {0, 0}, {400, 9})).With(Lettered("P 214", 0xf0f0e8, {-110, 28}, 20)));
  // Each part stands on the last: the hull is 46 high, this block adds 40 to make 86, and the
  // bridge another 36 to make 122, where the mast begins.
  b.At({70, 46, 0}).Box({}, {190, 40, 76}, grey.With(Glazed({0, 24}, {7, 7}, 7, 16)));
  b.At({30, 86, 0}).Box({}, {84, 36, 66}, grey.With(Glazed({0, 22}, {11, 11}, 5, 3, 0.7f)), 3);
  b.At({125, 86, 0}).Lathe({{19, 0}, {15, 48}}, 7, grey.With(Painted(0x181818, {0, 44}, {40, 6})));
  Trestle(b.At({50, 122, 0}), 12, 96, 0x3a4246);
  b.Box({50, 190, 0}, {46, 4, 8}, grey);
  Cable(b, {50, 216, 0}, {250, 50, 0}, 14);
  // The cannon's barrels are a set piece that the scene puts into this turret.
  b.At({-110, 46, 0}).Lathe({{38, 0}, {36, 26}, {24, 44}, {0, 46}}, 9, grey);
}

void Crane(const Builder& b) {
  constexpr int kRed = 0xb0482a;
  const Finish steel = Steel(kRed, 0.3f);
  for (const float x : {-80, 80}) {
    for (const float z : {-50, 50}) b.Rod({x, 0, z}, {x * 0.5f, 250, z * 0.7f}, 9, steel);
    // The brace starts on a leg: at 140 of 250 the leg has covered 0.56 of its way, so x has
    // shrunk to 0.72 and z from -50 to about -42. It ends at the top of the opposite leg.
    b.Rod({x * 0.72f, 140, -42}, {-x * 0.5f, 250, -35}, 4, steel);
  }
  b.Box({0, 134, -42}, {126, 12, 10}, steel);
  b.At({14, 250, 0})
      .Box({}, {130, 62, 80},
           Corrugated(kRed, 0.3f, 8)
               .With(Glazed({-38, 36}, {18, 22}, 2, 3, 1))
               .With(OnSides(Lettered("7", 0xe8e0d0, {36, 32}, 36))));
  const Vec3 tip(-400, 455, 0), peak(40, 420, 0);
  // The jib has to end at the tip that the cables use. From (-45, 275), 400 long and leaning 63
  // degrees, it reaches about (-401, 457).
  b.At({-45, 275, 0}, {0, 0, 63}).Sheet({}, {28, 400}, Lattice(kRed));
  for (const float x : {-20, 70}) b.Rod({x, 310, 0}, peak, 3.5f, steel);
  Cable(b, peak, tip, 8, 1.6f);
  const Vec3 hook = tip - kUp * 190.f;
  Cable(b, tip, hook, 0, 1.6f);
  // The right sling hangs 21 lower than the left over a width of 132, which is the 9 degrees by
  // which the container below is rolled.
  for (const float x : {-66, 66}) Cable(b, hook, hook + Vec3(x, -44 - x * 0.16f, 0), 0, 1.2f);
  Container(b.At(hook - kUp * 104.f, {0, 14, -9}), 0x2c6078, "OCEANIC");
}

void Lighthouse(const Builder& b) {
  Rubble(b, 150, 40, Concrete(0x55585a));
  b.Lathe({{46, 0}, {28, 290}, {42, 296}, {42, 306}, {0, 306}}, 10,
          Concrete(0xd8d4c8)
              .With(Painted(0xa82c20, {0, 100}, {90, 30}))
              .With(Painted(0xa82c20, {0, 220}, {90, 30})));
  b.Lathe({{20, 306}, {20, 340}}, 8, Glowing({2, 1.8f, 1.1f}));
  b.Lathe({{0, 340}, {28, 340}, {0, 368}}, 8, Steel(0x7a2418));
  // Set 30 towards the fort, so that the glow lies in front of the lantern, which has a radius of
  // 20.
  Halo(b.At({0, 323, -30}), {1.4f, 1.25f, 0.8f}, 130);
}

void Forklift(const Builder& b) {
  const Finish yellow = Steel(0xc89a28, 0.3f), iron = Steel(0x262626);
  b.Slab({{-22, 5}, {-22, 22}, {-12, 26}, {-8, 18}, {8, 18}, {10, 30}, {28, 28}, {31, 8}}, 28,
         yellow.With(OnSides(Chevrons(0x1c1c1c, 9, 15, 8))));
  b.Box({0, 54, 0}, {36, 2, 28}, iron);
  for (const float z : {-12, 12}) {
    b.Rod({-21, 22, z}, {-16, 54, z}, 1.3f, iron);
    b.Rod({18, 28, z}, {16, 54, z}, 1.3f, iron);
    b.Box({-29, 2, z * 0.7f}, {3, 66, 3}, iron);
    b.Box({-44, 14, z * 0.7f}, {30, 1.5f, 3}, iron);
  }
  for (const float x : {-15, 19}) Axle(b, x, 7, 32);
  // Rests on the forks, whose upper side is at 14 + 1.5.
  Crate(b.At({-45, 15.5f, 0}), {24, 20, 26});
}

void Cargo(const Builder& b) {
  // These crates and the next three containers on the ground are the cover at about 530 that
  // Places.h asks for. Moving them out of their bearings would leave the enemies hatching in the
  // open.
  const Builder crates = b.Around(-13, 535, 8);
  Crate(crates.At({-26, 0, 0}), {52, 56, 46}, 0xa08458, "FRAGILE");
  Crate(crates.At({26, 0, 4}, -10), {48, 34, 44}, 0x8a7050, "TEA");
  // Stands on the crate before it, so its height of 34 must match that crate's.
  Crate(crates.At({24, 34, 4}, 12), {42, 26, 36});
  Container(b.Around(14, 545, -42), 0x9a3a28, "KESTREL");
  Container(b.Around(-34, 540, 52).Scaled(0.9f), 0x4a7a58, "NORDLINE");
  Container(b.Around(35, 535, 10), 0x2c6078, "OCEANIC");
  Container(b.Around(36, 540, -8).At({0, 62, 0}), 0xb0822c, "HALCYON");
  for (int i = 0; i < 11; ++i) {
    // Four places in a row, filled from the ground up: 4, 4 and then 3 containers. Every second
    // one is shifted by 12.
    const Builder stack = b.At({400 + i % 2 * 12, i / 4 * 62, 240 - i % 4 * 156}, 90);
    Container(stack, stack.Pick({0x9a3a28, 0x2c6078, 0xb0822c, 0x4a7a58, 0x8a8c88}),
              stack.Pick({"KESTREL", "NORDLINE", "HALCYON"}));
  }
  const Finish siding = Corrugated(0x5a7480, 0.35f, 8)
                            .With(OnSides(Lettered("PIER 9", 0xe0dcd0, {0, 165}, 44)))
                            .With(OnSides(Doorway(0, {160, 110})));
  Gabled(b.At({900, 0, 420}, 80), {400, 210, 420}, 70, siding, Corrugated(0x44484a, 0.5f, 10));
  Gabled(b.At({140, 0, -420}), {460, 170, 320}, 80, siding, Corrugated(0x44484a, 0.5f, 10));
  for (const Vec2& drum : {Vec2(46, 330), {49, 345}, {47, 356}, {-45, 400}})
    Barrel(b.Around(drum.x, drum.y), b.Pick({0x2c6078, 0xb0822c}));
  Pallet(b.Loose().Around(21, 330, 40));
  Tyre(b.Loose().Around(-25, 300));
  Forklift(b.Around(-44, 345, 205));
  Car(b.Around(62, 280, -50), Steel(0x8a8c88, 0.4f));
  TrafficCone(b.Around(-4, 450));
  StreetLamp(b.At({-262, 0, 215}, -110), true);
  StreetLamp(b.At({-235, 0, 715}, -60), false);
  Floodlights(b.At({330, 0, 330}, 50), 170, {0.45f, 0.55f, 0.6f});
}

void Barricade(const Builder& b) {
  const auto piece = [](const Builder& at, int i) {
    // Odd numbers make a sheet of iron with a cap along its top, even ones a crate beside a
    // barrel. Number 3 carries the writing.
    if (i % 2 == 1) {
      const int hex = i == 3 ? 0x2c6078 : i == 1 ? 0x9a3a28 : 0xb0822c;
      at.Box({}, {31, 17, 2},
             Corrugated(hex, 0.3f, 3.4f).With(OnSides(Daubed(i == 3 ? "HOLD" : "", 0xe8e4d8, {0, 9}, 8))));
      at.Box({0, 17, 0}, {32, 2, 3.4f}, Steel(hex, 0.5f));
      return;
    }
    Crate(at.At({-8, 0, -2}, at.Roll(-8, 8)), {15, 15, 12});
    Barrel(at.At({8, 0, -1}).Scaled(0.8f), at.Pick({0x4a7a58, 0x8a8c88, 0x2c6078}));
  };
  const auto flank = [](const Builder& at, int i) {
    Crate(at.At({-11, 0, 0}, at.Roll(-9, 9)), {23, at.Roll(16, 26), 18}, 0x8a7050);
    Crate(at.At({12, 0, 0}, at.Roll(-9, 9)), {21, at.Roll(14, 24), 18});
    if (i % 2 == 1 && i > 1) Fence(at.At({0, 0, 12}), 48, 48);
  };
  Fort(b, {piece, Matter::Iron, flank, Corrugated(0x9a3a28, 0.3f, 7), 0x8c8a70, "NO MORE BOATS"});
  BurningBarrel(b.Around(45, 185));
  Tyre(b.Around(-30, 100));
  Pallet(b.Around(18, 98, 15));
}

}  // namespace

Site Harbour() {
  Site site{{.sunBearing = -24,
             .sunElevation = 11,
             .sunSize = 2.1f,
             .sunLight = {1.15f, 0.6f, 0.36f},
             .skyLight = {0.62f, 0.76f, 0.86f},
             .groundLight = {0.44f, 0.46f, 0.5f},
             .fog = 0x5c7a84,
             .zenith = 0x14303f,
             .glare = 0xf8803c,
             .cloud = 0x243444,
             .overcast = 0.56f,
             .mist = 0.08f}};
  // The builder writes into the local site, so everything has to be added before the site is
  // returned.
  const Builder b(site);
  Ground(b, {Waterfront});
  Edge(b, kQuayStart, kQuayCorner);
  Edge(b, kQuayCorner, kQuayCorner + kRight * kQuayLength);
  // Half the beam is 100 and the slight turn swings an end about 40 closer, which still leaves the
  // hull beyond the quay's edge at 740.
  Freighter(b.At({560, 0, 900}, -4));
  Gunboat(b.At({-720, 0, 860}, 180));
  // The jib reaches 400 to the left, which brings the hanging container to x = 0, straight ahead
  // of the fort.
  Crane(b.At({400, 0, 690}));
  Lighthouse(b.At({-190, 0, 1150}));
  Hills(b, 2600, 260, 0x2c3c44);
  Cargo(b);
  Barricade(b);
  return site;
}

}  // namespace forge::fields
