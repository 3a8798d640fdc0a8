/*
 * Raises houses, far blocks, hills and roadside structures from panels, slabs and lathes, with
 * windows painted on and not modelled. Build turns one Facade to the front and one to each side;
 * Facade lays Windowed over the house's wall, and that touch finds the bay and storey under a
 * spot, draws one random number for it and hands the opening to Window or Shopfront. Bays are
 * counted from a facade's lower left corner, so the sizes in House tie the paint to the geometry.
 * Skyline spaces its Highrise blocks by the angle they fill, and Hills closes a ring.
 */
#include "forge/fields/things/Buildings.h"

#include "forge/kit/Solids.h"

namespace forge::fields {
namespace {

constexpr float kBay = House::kBay, kStorey = House::kStorey;
constexpr int kStone = 0xa59e8e;

/// What is in a window's opening. `at` is from its middle.
Look Window(Vec2 at, Vec2 half, float chance, bool burning, const Spot& spot) {
  const Vec2 blur = spot.blur;
  // One number settles the whole window: under 0.16 it is boarded up, over 0.5 it burns if the
  // caller says there is fire, and over 0.94 it is otherwise lit. The boards' tilt comes from it
  // too, from -0.32 at 0 through level at 0.08 to 0.32.
  if (chance < 0.16f) {
    const float board = Bars(at.y + at.x * (chance - 0.08f) * 4, 9, 6.5f, blur.y);
    return Look{Rgb(0x0a0a0a)}.Coat(Rgb(0x86704e) * (1 + 0.3f * Noise(spot.world / Vec3(20, 3, 20))), board);
  }
  Look look{Rgb(0x0b0c0e)};
  // Panes break from the middle outwards, and more so as chance rises. With no noise, the middle
  // comes to 0.45 - chance, which is whole at 0.3 and gone at 0.8, while halfway up the side edge
  // 0.95 - 0.8 still leaves glass.
  const float glass =
      Ramp(0, 0.06f, glm::length(at / half) * 0.5f + 0.35f * Noise(spot.world / 4.f) - chance + 0.45f);
  const float curtain = Below(half.x * (chance * 7 - std::floor(chance * 7)), std::abs(at.x), 1);
  look.Coat(0x4c463c, curtain * (0.35f + 0.2f * std::sin(at.x * 2))).mirror = 0.3f * glass;
  if (burning && chance > 0.5f) {
    const float heat = 0.6f + 0.5f * Fractal(spot.world / Vec3(7, 16, 7)) - 0.35f * at.y / half.y;
    look.glow = Vec3(1.5f * heat, 0.75f * heat * heat, 0.15f * heat * heat * heat);
  } else if (chance > 0.94f) {
    look.glow = Vec3(0.85f, 0.6f, 0.26f) * (1 - 0.5f * curtain);
  }
  const float bars = std::max(
      {1 - Patch(at, {}, half - 1.6f, blur), Band(at.x, -0.6f, 0.6f, blur.x), Band(at.y, 4, 5.2f, blur.y)});
  look.glow *= 1 - bars;
  look.mirror *= 1 - bars;
  return look.Coat(burning ? 0x1c1814 : 0x8e897c, bars);
}

Look Shopfront(Vec2 at, Vec2 half, float chance, const Spot& spot) {
  // Chance is above 0.55 here, so it is hashed afresh to let boarded windows occur, and scaled by
  // 0.9 to stay short of the 0.94 that lights a room.
  if (chance > 0.55f) return Window(at, half, Hash(chance * 999) * 0.9f, false, spot);
  Look shutter = Look{Rgb(0x7c8082) * (1 + 0.2f * Fractal(spot.world / 12.f))}.Shade(
      1 - 0.45f * Bars(at.y, 3.4f, 1, spot.blur.y));
  shutter.Coat(chance < 0.25f ? 0xa83428 : 0x2a5a8a,
               Veins(spot.world / 9.f, 0.09f) * Patch(at, {0, -5}, half * 0.6f, Vec2(6)));
  // The shutter stops short of the opening's foot by chance * 45 - 8 on a shop's half height: 5.5
  // at 0.3, and nothing below about 0.18.
  return shutter.Coat(0x080808, Below(at.y, chance * 45 - half.y - 8, spot.blur.y));
}

/// Openings, set back into the wall as the eye sees them.
Finish::Touch Windowed(const House& house, int seed) {
  return [shop = !house.shop.empty(), burning = house.burning, seed](Look& look, const Spot& spot) {
    constexpr float kReveal = 4.5f;
    const glm::ivec2 cell = glm::floor(Vec2(spot.local) / Vec2(kBay, kStorey));
    const bool store = shop && cell.y == 0, aflame = burning && cell.y > 1;
    const Vec2 half = store ? Vec2(23, 25) : Vec2(12.5f, 20);
    // A spot at (90, 120) is in cell (1, 1), and 6 right of and 4 above that window's middle.
    const Vec2 at = Vec2(spot.local) - Vec2(cell) * Vec2(kBay, kStorey) - Vec2(kBay / 2, store ? 28 : 40);
    const float chance = Hash(cell.x, cell.y, seed);
    look.Coat(kStone, 0.8f * Patch({at.x, std::abs(at.y)}, {0, half.y + 2}, {half.x + 3, 2}, spot.blur));
    look.Shade(1 - 0.45f * Patch(at, {0, -half.y - 6}, {half.x + 2, 2.5f}, spot.blur + Vec2(0, 3)));
    if (aflame || chance > 0.85f) look.Coat(0x121010, 0.8f * Patch(at, {0, half.y}, {half.x, 10}, {18, 22}));
    const float inside = Patch(at, {}, half, spot.blur);
    if (inside == 0) return;
    // Following the eye's slant 4.5 into the wall finds the point seen on the window itself. Where
    // that falls outside the opening, seen drops to 0 and what remains is the half-shaded wall,
    // which passes for the side of the recess.
    const Vec2 deep = at + spot.slant * kReveal;
    const Look opening =
        store ? Shopfront(deep, half, chance, spot) : Window(deep, half, chance, aflame, spot);
    const float seen = inside * Patch(deep, {}, half, spot.blur);
    look.Shade(1 - 0.5f * inside).Coat(opening.color, seen);
    look.glow = opening.glow * seen;
    look.mirror = opening.mirror * seen;
  };
}

void BrokenStorey(const Builder& b, int bays, const Finish& wall) {
  std::vector<Vec2> outline = {{bays * kBay, 0}, {0, 0}};
  // Points have to run from left to right, as they continue the outline up from the lower left
  // corner; each bay's last is at 42 of its 56. The first pier may be taller than the others, up
  // to 110 against 85.
  for (int bay = 0; bay < bays; ++bay) {
    const float x = bay * kBay, pier = b.Roll(24, bay == 0 ? 110 : 85), sill = b.Roll(6, 20);
    outline.insert(outline.end(), {{x, pier},
                                   {x + 15, pier * b.Roll(0.6f, 0.9f)},
                                   {x + 16, sill},
                                   {x + 40, sill * 0.7f},
                                   {x + 42, pier * 0.5f + 12}});
  }
  outline.push_back({bays * kBay, 60});
  b.At({0, 0, 3}).Slab(outline, 6, wall.With(Scorched(0.5f)));
}

/// From the origin to the right.
void Facade(const Builder& b, const House& house, int bays) {
  const float height = house.storeys * kStorey;
  const Finish wall = house.wall.With(Windowed(house, b.Roll(0, 999)));
  for (int bay = 0; bay < bays; bay += 2) {
    const float span = std::min(2, bays - bay) * kBay, x = bay * kBay + span / 2;
    b.Panel({x, 0, 0}, {span, kStorey}, wall);
    if (house.storeys > 1) b.Panel({x, kStorey, 0}, {span, height - kStorey}, wall);
  }
  if (house.ruined) BrokenStorey(b.At({0, height, 0}), bays, house.wall);
}

void FireEscape(const Builder& b, int storeys) {
  for (int storey = 1; storey < storeys; ++storey) {
    const Builder landing = b.At({0, storey * kStorey + 16, 0});
    landing.Box({0, 0, -9}, {84, 1.6f, 18}, Flat(0x222222));
    landing.Panel({0, 0, -18}, {84, 24}, Railings(5));
    // A stair 94 long leaning 36 degrees climbs 94 * cos 36 = 76, which is one storey, so the two
    // numbers depend on kStorey. The top landing has no stair.
    if (storey + 1 < storeys) landing.At({-28, 0, -9}, {0, 0, -36}).Panel({}, {9, 94}, Lattice(0x1e1e1e));
  }
}

void Shop(const Builder& b, const House& house) {
  const float width = std::min(house.bays * kBay - 20, 190.f);
  b.At({0, 58, -3}, {0, 0, b.Roll(-2, 2)})
      .Box({}, {width, 20, 5},
           Steel(house.shopColor, 0.2f).With(OnSides(Lettered(house.shop, 0xeadfc0, {0, 10}, 14, 0.15f))));
}

}  // namespace

void Build(const Builder& b, const House& house) {
  const float width = house.bays * kBay, depth = house.sideBays * kBay, height = house.storeys * kStorey;
  // Facades run from their origin to the right as seen from outside, so the right one starts at
  // the front corner and the left one at the back.
  Facade(b.At({-width / 2, 0, 0}), house, house.bays);
  Facade(b.At({width / 2, 0, 0}, -90), house, house.sideBays);
  Facade(b.At({-width / 2, 0, depth}, 90), house, house.sideBays);
  b.At({0, 0, depth}, 180).Panel({}, {width, height}, house.wall);
  const auto ledge = [&](float y, float thickness, float reach) {
    b.Box({0, y, depth / 2}, {width + 2 * reach, thickness, depth + 2 * reach}, Concrete(kStone));
  };
  ledge(kStorey + 2, 4, 2.5f);
  ledge(height - 4, house.ruined ? 4 : 11, house.ruined ? 2 : 7);
  if (!house.shop.empty()) Shop(b, house);
  // Puts the stairs on the line between two bays: x 28 for three bays, 56 for four. The landing's
  // half width of 42 then spans the window on either side.
  if (house.storeys > 2 && b.Roll() < 0.6f)
    FireEscape(b.At({kBay * (house.bays % 2 ? 0.5f : 1), 0, 0}), house.storeys);
  if (house.ruined) return;
  b.Box({b.Roll(-0.4f, 0.4f) * width, height, 24}, {26, b.Roll(34, 56), 16}, Masonry(0x70483a));
  if (b.Roll() < 0.4f)
    WaterTower(b.At({b.Roll(-0.3f, 0.3f) * width, height, 60}).Scaled(0.45f), 70, Timber(0x5a4836, 5));
}

void Highrise(const Builder& b, Vec3 size) {
  const Finish wall = {[](const Spot& spot) {
    const Vec2 cell(34, 50);
    const float chance = Hash(spot.at.x / cell.x, spot.at.y / cell.y, spot.chance * 999);
    const float pane =
        Bars(spot.at.x - 8, cell.x, 20, spot.blur.x) * Bars(spot.at.y - 12, cell.y, 28, spot.blur.y);
    Look look{Lerp(Rgb(0x5a5e64), Rgb(0x7c7064), spot.chance) * (1 + 0.3f * Fractal(spot.world / 200.f))};
    look.glow = Vec3(1.2f, 0.75f, 0.3f) * pane * float(chance > 0.975f);
    return look.Coat(0x14171a, pane * (0.4f + 0.6f * chance));
  }};
  const float x = size.x / 2, y = size.y, bite = b.Roll() < 0.45f ? size.x * b.Roll(0.3f, 0.8f) : 0;
  b.Slab({{-x, 0},
          {-x, y},
          {-x * 0.4f, y},
          {-x * 0.3f, y - bite * 0.5f},
          {x * 0.3f, y - bite * 0.35f},
          {x * 0.5f, y - bite},
          {x, y - bite * 0.8f},
          {x, 0}},
         size.z, wall);
  if (bite > 0) return;
  b.Box({0, y, 0}, {size.x * 0.6f, size.x * 0.3f, size.z * 0.6f}, wall);
  b.Rod({0, y, 0}, {0, y + size.x * b.Roll(0.5f, 1.1f), 0}, 6, Flat(0x303030), 3, 1.5f);
}

void Skyline(const Builder& b, float from, float to, float distance, float height) {
  for (float bearing = from; bearing < to;) {
    const Builder plot = b.Around(bearing, distance);
    const float width = plot.Roll(170, 310);
    Highrise(plot.At({0, 0, plot.Roll(-150, 250)}, plot.Roll(-35, 35)).Loose(),
             {width, height * plot.Roll(0.4f, 1.1f), 200});
    // Steps on by the angle the block fills, with a gap: 240 wide at 2400 is 0.1 radians or 5.7
    // degrees, times at least 1.1.
    bearing += glm::degrees(width / distance) * plot.Roll(1.1f, 1.7f);
  }
}

void Hills(const Builder& b, float distance, float height, int hex) {
  constexpr float kStep = 2.5f;
  const Finish rock = {[hex](const Spot& spot) {
    constexpr float kSnowLine = 800;
    const Vec3 p = spot.world / Vec3(170, 260, 170);
    // Subtracting the same noise a little way off gives its slope, which stands in for light and
    // shade, as the normals all point up.
    const float crags = Fractal(p, 5), relief = crags - Fractal(p + Vec3(0.15f, 0.05f, 0), 5);
    return Look{Rgb(hex)}
        .Coat(0xe8ecf0, Ramp(0, 60, spot.world.y + 330 * crags - kSnowLine))
        .Shade(1 + 1.3f * relief);
  }};
  // Dividing by distance keeps the scale of the peaks the same at any range, and adding it gives
  // each range different ones. Neighbouring slopes ask for the same bearing at their shared edge,
  // so they meet there.
  const auto crest = [&](float bearing) {
    const Vec3 place = Polar(bearing, distance * 1.2f);
    return place + kUp * height * (0.6f + 0.55f * Fractal(place / distance * 2.6f + distance, 5));
  };
  for (float left = -180; left < 180; left += kStep) {
    const Vec3 foot = Polar(left, distance), nextFoot = Polar(left + kStep, distance);
    const Mesh slope = Mesh()
                           .AddFace({foot, crest(left), crest(left + kStep)})
                           .AddFace({foot, crest(left + kStep), nextFoot});
    // Lit as if it were level, or its few triangles would show.
    b.Loose().Add(slope.Changed([](Vertex& vertex) { vertex.normal = kUp; }), rock);
  }
}

void Gabled(const Builder& b, Vec3 size, float rise, const Finish& wall, const Finish& roof) {
  // Eave and drop are both 12 percent, of the half width and of the rise, so the overhang carries
  // on the line of the roof.
  const float x = size.x / 2, y = size.y, eave = x * 0.12f, drop = rise * 0.12f, thickness = 2 + x / 30;
  b.Slab({{-x, 0}, {-x, y}, {0, y + rise}, {x, y}, {x, 0}}, size.z, wall);
  for (const float side : {-1, 1}) {
    const Vec2 edge(side * (x + eave), y - drop), ridge(0, y + rise), lift(0, thickness);
    b.Slab({edge, edge + lift, ridge + lift, ridge}, size.z + 2 * eave, roof);
  }
}

void Trestle(const Builder& b, float width, float height, int hex) {
  for (const float yaw : {0, 90, 180, 270}) {
    b.At({}, yaw).Sheet({0, 0, -width / 2}, {width, height}, Lattice(hex));
  }
}

void WaterTower(const Builder& b, float legs, const Finish& tank) {
  Trestle(b, 62, legs, 0x2e2a26);
  b.At({0, legs, 0}).Lathe({{0, -8}, {50, 0}, {50, 76}}, 10, tank);
  b.At({0, legs + 76, 0}).Lathe({{0, 0}, {56, 0}, {0, 28}}, 10, Steel(0x45403a, 0.5f));
}

void Chimney(const Builder& b, float radius, float height) {
  b.Lathe({{radius, 0},
           {radius * 0.62f, height * 0.95f},
           {radius * 0.75f, height * 0.96f},
           {radius * 0.7f, height}},
          8, Masonry(0x7a4a38).With(Painted(0xc8c0b0, {0, height * 0.84f}, {radius, height * 0.03f})));
}

void Billboard(const Builder& b, float legs, const Finish& poster) {
  for (const float x : {-60, 60}) b.Panel({x, 0, 4}, {12, legs}, Lattice(0x262626));
  // Set at the board's middle, since the poster's touches measure from the builder's origin.
  // Peeling goes over the poster, and grime over both.
  b.At({0, legs + 40, 0})
      .Box({0, -40, 0}, {200, 80, 4},
           poster
               .With([](Look& look, const Spot& spot) {
                 look.Coat(0x8a8474, Blotches(spot.world, 26, 0.22f, 0.02f))
                     .Coat(0x242424, Below(spot.FromEdge(), 3, spot.Blur()));
               })
               .With(Grimy()));
}

}  // namespace forge::fields
