/*
 * Builds the churchyard as a `Site`: `Graveyard` sets a moonlit weather, then one `Builder` adds
 * the ground, the graves, the larger buildings with their wall, the barricade and the weeds.
 * `OffPath` is what ties them together, since `Turf` paints cobbles by it and the graves and weeds
 * keep clear of it. Windows and gates are no geometry but touches of paint and glow, cut into the
 * walls' finishes by `Lancet`.
 */
#include "forge/fields/places/Places.h"
#include "forge/fields/things/Buildings.h"
#include "forge/fields/things/Fort.h"
#include "forge/fields/things/Plants.h"

// A churchyard under a full moon.
namespace forge::fields {
namespace {

// Shared by the gates' glow and the lamps in front of the mausoleums, so that both have the same
// green.
const Vec3 kGhostLight{0.3f, 1.2f, 0.55f};

// Negative on the path, which is the union of a winding avenue 46 to each side and a round place
// of radius 205 about the player. At (300, 0, 0) the avenue is 254 away and the round place 95, so
// the result is 95, give or take the noise that roughens the edge.
float OffPath(Vec3 point) {
  const float avenue = std::abs(point.x - 22 * std::sin(point.z / 130)) - 46;
  return std::min(avenue, glm::length(point) - 205) + 7 * Noise(point / 16.f);
}

Look Turf(const Spot& spot) {
  const Vec3 p = spot.world;
  const float fine = Noise(p / std::max(0.6f, spot.blur.x));
  Look look{Lerp(Rgb(0x4e6044), Rgb(0x7a7c56), 0.5f + 0.7f * Fractal(p / 34.f)) * (1 + 0.28f * fine)};
  // Bare earth gets likelier over the last 30 units before the path, and so softens the border
  // between grass and cobbles.
  look.Coat(Rgb(0x62523f) * (1 + 0.2f * fine), Blotches(p, 55, 0.3f + 0.4f * Ramp(30, 0, OffPath(p))));
  if (OffPath(p) < 0) {
    // Height is dropped, so that the stones depend on the plan alone.
    const Cell cobble = CellAt(Vec3(p.x, 0, p.z) / 6.5f);
    // Blur widens the slope from joint to dome, which lets the joints fade out instead of
    // flickering in the distance.
    const float dome = Ramp(0.02f, 0.2f + spot.Blur() / 12, cobble.border);
    look.Shade(0.8f).Coat(Rgb(0x8e8e8a) * (0.75f + 0.4f * cobble.random + 0.08f * fine),
                          dome * (1 - 0.9f * Blotches(p, 26, 0.25f)));
  }
  // Leaves come last, so they lie on grass and cobbles alike.
  const Cell leaf = CellAt(p / 3.4f);
  return look.Coat(Lerp(Rgb(0xa06428), Rgb(0x6a3a1c), leaf.random),
                   Below(leaf.distance, 0.4f, spot.Blur() / 4) * Blotches(p + 60.f, 45, 0.45f));
}

Finish Stone(int hex = 0x9a9c98) { return Concrete(hex).With(Mossy(0.3f)); }

/// A pointed arch, filled by `fill`, which is given the place from the middle of its sill.
Finish::Touch Lancet(Vec2 sill, Vec2 size, std::function<Look(Vec2)> fill) {
  // Everything is captured by value, because the touch runs during baking, when the arguments are
  // gone.
  return [=](Look& look, const Spot& spot) {
    const Vec2 at = spot.Elevation() - sill;
    // Each side of the arch is part of a circle as wide as the opening, centred on the foot of the
    // other side. Such an arch is 0.87 of its width high, so for a size of {28, 52} the curve
    // starts at about 27.6. Below that `rise` is 0 and the sides are straight.
    const float rise = std::max(at.y - size.y + size.x * 0.87f, 0.f);
    // Negative inside. At the tip of that same arch the length is that of (14, 24.4), about 28,
    // less the width of 28: the edge. Below the sill `-at.y` takes over.
    const float outside = std::max(glm::length(Vec2(std::abs(at.x) + size.x / 2, rise)) - size.x, -at.y);
    look.Coat(0xb0aea4, 0.7f * Below(outside, size.x * 0.14f, spot.Blur()));
    // The fill replaces the wall's look entirely, so any moss or masonry put on before does not
    // show in the opening.
    if (outside < 0) look = fill(at);
  };
}

Look StainedGlass(Vec2 at) {
  // The absolute value mirrors the panes about the window's middle.
  const Cell pane = CellAt(Vec3(std::abs(at.x), at.y, 0) / 7.f);
  const Vec3 color = pane.random < 0.55f  ? Vec3(1.3f, 0.8f, 0.25f)
                     : pane.random < 0.8f ? Vec3(1.2f, 0.22f, 0.12f)
                                          : Vec3(0.25f, 0.5f, 1.1f);
  // The paint is almost black, so the colour comes from the glow. It drops to nothing at the
  // panes' borders, as leading, and along the middle, as a bar.
  return {.color = Vec3(0.03f),
          .glow = color * Ramp(0.03f, 0.2f, pane.border) * Ramp(0.6f, 1.6f, std::abs(at.x))};
}

Look HauntedGate(Vec2 at) {
  return {.color = Vec3(0.03f),
          .glow = kGhostLight * 0.75f * Ramp(56, -10, at.y) * (1 - Bars(at.x + 0.7f, 4.5f, 1.4f, 0.7f))};
}

// For a height of 30, the crossbar is 18 wide and reaches from 18.3 to 22.5. It is a little
// shallower than the upright, so that their front faces don't coincide.
void Cross(const Builder& b, float height, const Finish& finish) {
  const float arm = height * 0.3f, half = height * 0.07f, bar = height * 0.68f;
  b.Box({}, {2 * half, height, 2 * half}, finish);
  b.Box({0, bar - half, 0}, {2 * arm, 2 * half, 1.8f * half}, finish);
}

void Headstone(const Builder& b, float height) {
  const Finish carved =
      Stone(b.Pick({0x9a9c98, 0x7c8084, 0xb0aca0}))
          .With(OnSides([height](Look& look, const Spot& spot) {
            // Noise breaks the bars into stretches like worn words, and the patch below keeps them
            // between 0.28 and 0.56 of the height, under the letters.
            const float lines =
                Bars(spot.local.y, 2.6f, 1, spot.blur.y) * Ramp(-0.4f, 0, Noise(spot.world * 1.1f));
            look.Shade(1 - 0.5f * lines *
                               Patch(Vec2(spot.local), {0, height * 0.42f}, {5, height * 0.14f}, spot.blur));
          }))
          .With(OnSides(Lettered("RIP", 0x2c2e2c, {0, height * 0.72f}, 5)));
  // The outline starts 2 below the ground, so a leaning stone shows no gap beneath it.
  b.Slab({{-8, -2},
          {-8, height - 6},
          {-5.5f, height - 1.8f},
          {0, height},
          {5.5f, height - 1.8f},
          {8, height - 6},
          {8, -2}},
         3.6f, carved);
}

void Obelisk(const Builder& b, float height) {
  b.Box({}, {height * 0.26f, height * 0.2f, height * 0.26f}, Stone());
  b.Lathe({{height * 0.12f, height * 0.2f}, {height * 0.075f, height * 0.9f}, {0, height}}, 4, Stone());
}

void Grave(const Builder& b) {
  // Headstones and crosses get this tilt. The obelisk is given `b` itself and stands upright.
  const Builder leaning = b.At({}, {b.Roll(-10, 10), b.Roll(-18, 18), b.Roll(-9, 9)});
  const float kind = b.Roll();
  if (kind < 0.55f) return Headstone(leaning, b.Roll(20, 30));
  if (kind < 0.88f) return Cross(leaning, b.Roll(30, 44), Stone());
  Obelisk(b, b.Roll(48, 70));
}

void Candles(const Builder& b) {
  for (const Vec3& foot : {Vec3(0), {3, 0, 1}, {-2, 0, 2.5f}}) {
    const Vec3 top = foot + kUp * b.Roll(2.5f, 6);
    b.Loose().Rod(foot, top, 0.9f, Glowing({0.95f, 0.75f, 0.45f}));
    Halo(b.At(top + Vec3(0, 2.5f, 4)), kFirelight, 5);
  }
  // One lamp serves all three flames, whose halos are only for show.
  b.Lamp({0, 10, 0}, kFirelight * 0.8f, 62);
}

// Plots lie on a grid of 68 by 92. The shifts of up to 14 and 18 leave neighbours at least 40
// apart across and 56 along, so graves do not run into each other.
void Graves(const Builder& b) {
  for (float z = -60; z < 860; z += 92) {
    for (float x = -620; x < 640; x += 68) {
      const Builder plot = b.At({x, 0, z});
      const Vec3 place(x + plot.Roll(-14, 14), 0, z + plot.Roll(-18, 18));
      const float distance = glm::length(place), aside = std::abs(BearingOf(place));
      // A wedge of 43 degrees to each side, out to 700, stays free of random graves. What stands
      // in it is placed by hand below.
      const bool inTheWay = aside < 43 && distance < 700;
      // The limit of 860 keeps graves inside the wall at 880. `place` already includes the plot's
      // own position, so the grave is built from `b` and not from `plot`.
      if (!inTheWay && OffPath(place) > 18 && distance < 860 && plot.Roll() < 0.62f)
        Grave(b.At(place, BearingOf(place) * 0.6f));
    }
  }
  // Where the enemies walk there are only sunken slabs, and a few stones with room between them.
  for (const Vec2& slab : {Vec2(-24, 265), {27, 280}, {-17, 380}, {17, 360}, {36, 350}, {-36, 330}}) {
    const Builder tomb = b.Loose().Around(slab.x, slab.y, -slab.x * 0.6f);
    // A thin, nearly black box on the ground passes for the open pit, and the slab is pushed aside
    // and tilted to uncover part of it.
    tomb.Box({}, {24, 0.4f, 46}, Flat(0x0c0a08));
    tomb.At({5, 0, 2}, {2, tomb.Roll(-24, 24), 5}).Box({}, {25, 3.4f, 47}, Stone(), 0.8f);
    // Just the two nearest slabs, at 265 and 280, get candles.
    if (slab.y < 300) Candles(tomb.At({-18, 0, 14}));
  }
  for (const Vec2& stone :
       {Vec2(-28, 425), {-19, 450}, {8, 450}, {19, 420}, {31, 430}, {-39, 400}, {40, 410}})
    Grave(b.Around(stone.x, stone.y));
}

void Mausoleum(const Builder& b, std::string_view family) {
  b.Box({}, {112, 6, 84}, Stone());
  b.Box({0, 6, 6}, {92, 62, 60},
        Masonry(0x8e908c, {20, 9}).With(Mossy(0.3f)).With(OnSides(Lancet({0, 6}, {28, 52}, HauntedGate))));
  for (const float x : {-43, -24, 24, 43}) b.Rod({x, 6, -33}, {x, 68, -33}, 4.6f, Stone(0xb4b4ac), 6, 3.8f);
  Gabled(b.At({0, 68, 0}), {102, 12, 76}, 22,
         Stone(0xa8a8a0).With(OnSides(Lettered(family, 0x2c2e2c, {0, 8}, 9))), Stone(0x62686c));
  Cross(b.At({0, 104, -34}), 22, Stone());
  // Stands in the open, 10 units before the base, where its light can reach columns and ground.
  b.Lamp({0, 26, -52}, kGhostLight, 125);
}

void Church(const Builder& b) {
  const Finish wall = Masonry(0x8a8c8c, {22, 10}).With(Mossy(0.2f)), slate = Masonry(0x3c444e, {10, 8});
  // The gate is 88 high and its surround ends near 96, just under that of the window with its sill
  // at 105. Raising one means moving the other.
  Finish nave = wall.With(OnSides(Lancet({0, 105}, {56, 130}, StainedGlass)))
                    .With(OnSides(Lancet({0, 0}, {60, 88}, HauntedGate)));
  // `With` gives back a new finish, so each window is added to the result of the last. Their
  // places along the nave fall between the buttresses below.
  for (const float x : {-130, -45, 45, 130})
    nave = nave.With(OnEnds(Lancet({x, 60}, {30, 95}, StainedGlass)));
  Gabled(b, {210, 185, 380}, 125, nave, slate);
  Cross(b.At({0, 312, -196}), 44, Stone());
  for (const float z : {-186, -88, 0, 88})
    b.At({0, 0, z}).Slab({{-132, 0}, {-126, 100}, {-104, 160}, {-104, 0}}, 16, wall);

  const Builder tower = b.At({150, 0, -150});
  // These touches are not limited to sides or ends, so the tower carries louvres, windows and
  // clock on each of its walls.
  const auto louvres = [](Vec2 at) { return Look{Vec3(0.03f + 0.16f * Bars(at.y, 8, 3, 1))}; };
  tower.Box({}, {104, 350, 104},
            wall.With(Lancet({0, 268}, {34, 66}, louvres))
                .With(Lancet({0, 90}, {18, 56}, StainedGlass))
                .With([](Look& look, const Spot& spot) {
                  const Vec2 at = spot.Elevation() - Vec2(0, 212);
                  // Both hands cross the clock's centre, and the second slants because x is
                  // sheared by height. They overlap there and add up to more than 1, hence the
                  // clamp when they are cut out of the glow.
                  const float hands = Patch(at, {0, 8}, {1.4f, 10}, spot.blur) +
                                      Patch({at.x + at.y * 0.6f, at.y}, {0, 6}, {1.8f, 7}, spot.blur);
                  // The dark disc is 27 in radius and the lit one 23, which leaves a rim of 4.
                  look.Shade(1 - 0.7f * Below(glm::length(at), 27, 1));
                  look.glow +=
                      Vec3(0.8f, 0.76f, 0.5f) * Below(glm::length(at), 23, spot.Blur()) * Clamp01(1 - hands);
                }));
  for (const float y : {170, 252, 346}) tower.Box({0, y, 0}, {114, 7, 114}, Stone());
  tower.Lathe({{56, 353}, {0, 530}}, 8, slate);
  // A distance of 66 along the diagonals is about 47 on each axis, just inside the corners of the
  // tower at 52.
  for (const float yaw : {45, 135, 225, 315})
    tower.At(Polar(yaw, 66)).Lathe({{12, 353}, {0, 410}}, 4, Stone());
  // Starts 6 below the spire's tip at 530, so that the two join.
  Cross(tower.At({0, 524, 0}), 40, Flat(0x1c1c1c));
}

void GasLamp(const Builder& b) {
  const Finish iron = Flat(0x1e2022);
  b.Lathe({{4.5f, 0}, {2, 16}, {1.3f, 88}, {4.5f, 92}}, 6, iron);
  b.Lathe({{4.5f, 92}, {7, 106}}, 4, Glowing(kSodiumLight * 1.3f));
  b.Lathe({{0, 106}, {9.5f, 106}, {0, 116}}, 4, iron);
  // Set in front of the lantern, clear of its glass and cap, which reach 7 and 9.5 from the post.
  b.Lamp({0, 98, -12}, kSodiumLight * 1.7f, 220);
  Halo(b.At({0, 99, -3}), kSodiumLight, 34);
}

// Only one end has a pier, because in a row the next section brings the other.
void RailedWall(const Builder& b, float length, float height) {
  b.Box({}, {length, height * 0.25f, 8}, Masonry(0x8a8c88, {12, 5}).With(Mossy(0.35f)));
  b.Sheet({0, height * 0.25f, 0}, {length, height * 0.75f}, Railings(height / 12 + 1));
  b.Box({length / 2, 0, 0}, {height * 0.2f, height, height * 0.2f}, Stone());
  b.At({length / 2, height, 0}).Lathe({{height * 0.18f, 0}, {0, height * 0.16f}}, 4, Stone());
}

void Grounds(const Builder& b) {
  Mausoleum(b.Around(-13, 545, 12), "ASHGROVE");
  Mausoleum(b.Around(34, 540, -16), "MORROW");
  Mausoleum(b.Around(-72, 480), "THORNE");
  const Builder monument = b.Around(13, 540, -8);
  monument.Box({}, {108, 10, 50}, Stone());
  monument.Box({0, 10, 0}, {92, 42, 36},
               Stone().With(OnSides(Lettered("THEY ONLY SLEEP", 0x2c2e2c, {0, 34}, 10))), 2);
  Cross(monument.At({0, 52, 0}), 72, Stone(0xb4b4ac));
  Candles(monument.At({-24, 10, -22}));
  const Finish boards = Timber(0x6a5a48, 7)
                            .With(OnSides(Glazed({22, 34}, {12, 18}, 2, 1.5f, 1)))
                            .With(OnSides(Doorway(-22, {24, 46})));
  Gabled(b.Around(-34, 540, 14), {96, 58, 66}, 36, boards, Corrugated(0x4a4a48, 0.5f).With(Mossy(0.4f)));

  Church(b.At({400, 0, 1130}, 44));
  // A ring of sections 10 degrees apart closes at this radius when each is 2 * 880 * tan(5°) = 154
  // long, so the three numbers belong together. Leaving out those at -5 and 5 opens the entrance,
  // where the obelisks stand.
  for (float bearing = -175; bearing < 180; bearing += 10) {
    if (std::abs(bearing) > 6) RailedWall(b.Around(bearing, 880), 154, 76);
  }
  for (const float x : {-76, 76}) Obelisk(b.At({x, 0, 876}), 150);
  GasLamp(b.Around(-44, 300));
  GasLamp(b.Around(46, 330));
  GasLamp(b.At({-44, 0, 740}));
  // Not positions: each holds a bearing, a distance and the value handed to `DeadTree`.
  for (const Vec3& tree : {Vec3(-48, 400, 330),
                           {55, 430, 360},
                           {-23, 740, 340},
                           {43, 760, 320},
                           {-7, 1080, 300},
                           {-38, 1000, 380},
                           {-85, 380, 300},
                           {88, 520, 320},
                           {170, 330, 330}})
    DeadTree(b.Around(tree.x, tree.y), tree.z);
  for (float bearing = -165; bearing < 180; bearing += 30) Firs(b.Around(bearing, 1650), 1000, 290);
  Hills(b, 2200, 480, 0x2c3640);
}

// By index, pieces 2 and 5 are coffin lids lying on their long edge, with the painted cross on its
// side to match; 0 and 4 are planks, and the others low masonry with railings on top.
void Barricade(const Builder& b) {
  const auto piece = [](const Builder& at, int i) {
    if (i == 2 || i == 5) {
      const Finish lid = Timber(0x684630, 4)
                             .With(OnSides(Painted(0xc8b070, {-4, 9}, {7, 0.8f})))
                             .With(OnSides(Painted(0xc8b070, {-7, 9}, {0.8f, 4})));
      at.Slab({{-17, 4}, {-17, 14}, {-8, 18}, {17, 14}, {17, 3}, {-8, 0}}, 5, lid);
    } else if (i == 0 || i == 4) {
      PlankBarrier(at, 0x7a7060);
    } else {
      at.Box({}, {32, 7, 6}, Masonry(0x9a9c98, {9, 3.5f}).With(Mossy(0.3f)), 0.6f);
      at.Sheet({0, 6, 0}, {31, 15}, Railings(3.8f));
    }
  };
  const auto flank = [](const Builder& at, int) { RailedWall(at, 45, 36); };
  Fort(b, {piece, Matter::Wooden, flank, Masonry(0x5e605e, {16, 8}), 0x8a8468, "NOT DEAD YET"});
  BurningBarrel(b.Around(42, 180));
  Candles(b.Around(-22, 108));
}

}  // namespace

Site Graveyard() {
  // The wide disc and `stars` at 1 turn the sun of `Weather` into a mottled moon, and `sunLight`
  // is its pale blue light.
  Site site{{.sunBearing = -6,
             .sunElevation = 17,
             .sunSize = 3.6f,
             .sunLight = {0.5f, 0.62f, 0.76f},
             .skyLight = {0.54f, 0.64f, 0.8f},
             .groundLight = {0.3f, 0.35f, 0.44f},
             .fog = 0x3c5262,
             .zenith = 0x070c1a,
             .glare = 0x7ca4c4,
             .cloud = 0x111826,
             .overcast = 0.42f,
             .stars = 1,
             .mist = 0.5f}};
  const Builder b(site);
  Ground(b, Finish{Turf}.With(Puddled(0.14f)));
  Graves(b);
  Grounds(b);
  Barricade(b);
  // Cobbles begin below 0, so a limit of 4 keeps the weeds a little way off them.
  Weeds(b, 240, 0x6c7850, [](Vec3 place) { return OffPath(place) > 4; });
  return site;
}

}  // namespace forge::fields
