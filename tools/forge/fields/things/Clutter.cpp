/*
 * Builds small props, from drums, crates and sandbags to fences, lamps and fires, by adding
 * solids, flat sheets and effects to the caller's Builder. Much of the detail is painted by
 * finishes that work from a spot's coordinates, so a prop's paint and its dimensions have to
 * change together. Larger props are put together from smaller ones: both barrels share Drum, a
 * burning one adds Blaze, the lamps add Halo, SandbagStack lays single bags and PoleLine strings
 * Cable between its poles.
 */
#include "forge/fields/things/Clutter.h"

#include "forge/kit/Solids.h"

namespace forge::fields {
namespace {

// Length and row height of a bag. The stack's spacing, the single bag's size and the painted
// wall's pattern all take it from here.
constexpr Vec2 kBag{12, 4.2f};

void Drum(const Builder& b, const Finish& finish) {
  b.Lathe({{7.5f, 0}, {7.5f, 22}, {0, 22}}, 10, finish.With([](Look& look, const Spot& spot) {
    const float y = spot.local.y + 0.6f, blur = spot.blur.y + 0.2f;
    if (spot.facing.y > 0.5f) return void(look.Shade(0.75f + 0.5f * Ramp(6, 6.8f, glm::length(spot.Plan()))));
    look.Shade(1 + 0.4f * Bars(y, 7.3f, 0.8f, blur) - 0.45f * Bars(y + 0.9f, 7.3f, 0.9f, blur));
  }));
}

}  // namespace

void Ground(const Builder& b, const Finish& finish) {
  constexpr int kSectors = 30;
  constexpr float kInnermost = 50, kOutermost = 5000, kGrowth = 1.38f;
  // Rings widen by 1.38 each, so faces stay small near the middle and few far out: 0 to 50, 50 to
  // 69, 69 to 95. The last starts before 5000 and ends beyond it.
  for (float near = 0, far = kInnermost; near < kOutermost; near = far, far *= kGrowth) {
    for (int i = 0; i < kSectors; ++i) {
      // Wrapping the last sector to bearing 0 makes its edge match the first one exactly, with no
      // crack from rounding.
      const float left = 360.f * i / kSectors, right = 360.f * ((i + 1) % kSectors) / kSectors;
      b.Add(Mesh().AddFace({Polar(left, near), Polar(left, far), Polar(right, far), Polar(right, near)}),
            finish);
    }
  }
}

void Barrel(const Builder& b, int hex) { Drum(b, Steel(hex, 0.35f)); }

void BurningBarrel(const Builder& b) {
  Drum(b, Steel(0x3a302a, 0.6f).With([](Look& look, const Spot& spot) {
    const float holes = Ramp(0.3f, 0.2f, CellAt(spot.local / 3.f).distance) * Band(spot.local.y, 9, 19, 1);
    look.glow = Vec3(1, 0.45f, 0.08f) * (spot.facing.y > 0.5f ? Blotches(spot.local, 2, 0.6f) : holes);
  }));
  Blaze(b.At({0, 21, 0}), 1);
}

void Crate(const Builder& b, Vec3 size, int hex, std::string_view label) {
  Finish boards = Timber(hex, size.y / 4).With([batten = size.y * 0.13f](Look& look, const Spot& spot) {
    look.Shade(0.85f + 0.3f * Below(spot.FromEdge(), batten, spot.Blur()) -
               0.4f * Band(spot.FromEdge(), batten, batten * 1.25f, spot.Blur()));
  });
  if (!label.empty())
    boards = boards.With(OnSides(
        Lettered(label, 0xe0cf8a, {0, size.y / 2}, std::min(size.y * 0.36f, size.x * 1.2f / label.size()))));
  b.Box({}, size, boards);
}

void Pallet(const Builder& b) {
  for (const float x : {-12, 12}) b.Box({x, 0, 0}, {2.5f, 2.5f, 24}, Timber(0x6e5a40));
  for (const float z : {-10.f, -3.3f, 3.3f, 10.f}) b.Box({0, 2.5f, z}, {29, 0.8f, 4.4f}, Timber(0x9c8460));
}

void Tyre(const Builder& b) {
  b.Lathe({{7.6f, 0}, {9, 2.7f}, {7.6f, 5.4f}, {4.6f, 5}, {4.6f, 0}}, 9,
          Rubber().With([](Look& look, const Spot& spot) {
            // The distance from mid height bends the grooves into a V. Bearings are in degrees, of
            // which a unit spans about 6.4 at radius 9, hence the blur times 7.
            const float tread =
                Bars(BearingOf(spot.local) + 5 * std::abs(spot.local.y - 2.7f), 12, 4, spot.Blur() * 7);
            look.Shade(1.35f - 0.7f * tread * (glm::length(spot.Plan()) > 7.3f));
          }));
}

void TrafficCone(const Builder& b) {
  b.Loose().Box({}, {9, 1, 9}, Flat(0x9a3c14));
  b.Loose().Lathe({{3.5f, 1}, {0.6f, 15}}, 6,
                  Flat(0xd4561a).With(Painted(0xdedad0, {0, 9}, {9, 1.6f})).With(Grimy()));
}

void RoadBlock(const Builder& b, float length, float height, int stripeHex) {
  const std::vector<Vec2> section = {{-6, 0},     {-6, 3},   {-2.8f, 7}, {-2, height},
                                     {2, height}, {2.8f, 7}, {6, 3},     {6, 0}};
  b.Add(ExtrudedMesh(section, -length / 2, length / 2).Placed({}, FromEuler({0, 90, 0})),
        Concrete(0xa8a49a).With(OnSides(Chevrons(stripeHex, height * 0.5f, height * 0.92f, 9))));
}

void Hedgehog(const Builder& b) {
  // Leaning 52 degrees, half a beam reaches 15 * cos 52 = 9.2 down, which brings the feet to the
  // ground from a centre 9 up. The 1.3 offset, just over half a beam's thickness, sets the beams
  // beside each other.
  for (const float yaw : {0, 120, 240})
    b.Loose().At({0, 9, 0}, {52, yaw, 0}).Box({0, -15, 1.3f}, {2.4f, 30, 2.4f}, Steel(0x3c3a38, 0.6f));
}

void Sandbag(const Builder& b, int hex, int sides) {
  // Turned so that its axis lies along x, then scaled to about 14.4 long and 6.7 high. That is
  // more than the 12 by 4.2 spacing, so neighbours press into each other and leave no gaps.
  const Mesh bag =
      LatheMesh({{0, -0.6f}, {0.7f, -0.52f}, {1, -0.25f}, {1, 0.25f}, {0.7f, 0.52f}, {0, 0.6f}}, sides, 180)
          .Placed({}, FromEuler({0, 0, 90}));
  b.At({}, {b.Roll(-7, 7), b.Roll(-9, 9), b.Roll(-5, 5)})
      .Add(bag.Placed(kUp * kBag.y / 2.f, {}, {kBag.x, kBag.y * 0.8f, 4.6f}), Burlap(hex));
}

void SandbagStack(const Builder& b, int bags, int rows, int hex) {
  for (int row = 0; row < rows; ++row) {
    // Odd rows have one bag fewer and so shift by half a bag: five sit at -24 to 24, the four
    // above at -18 to 18.
    const int count = bags - row % 2;
    for (int i = 0; i < count; ++i) Sandbag(b.At({(i - (count - 1) / 2.f) * kBag.x, row * kBag.y, 0}), hex);
  }
}

void SandbagWall(const Builder& b, float length, float height, int hex) {
  b.Box({0, -2, 0}, {length, height + 2, 11}, Burlap(hex).With([](Look& look, const Spot& spot) {
    const Course bag(spot.facing.y > 0.9f ? spot.Plan() : spot.Elevation() + 0.9f * Noise(spot.world / 7.f),
                     kBag, 0.5f, spot.blur);
    look.Shade((0.3f + 0.62f * Ramp(0.1f, 0.55f, bag.bulge) + 0.15f * bag.chance) * (1 - 0.15f * bag.joint));
  }),
        2);
}

void Rubble(const Builder& b, float radius, float height, const Finish& finish) {
  const float seed = b.Roll(0, 99);
  const Mesh heap =
      LatheMesh({{radius, -1}, {radius * 0.55f, height * 0.6f}, {0, height}}, 7).Changed([&](Vertex& v) {
        v.position *= 1 + 0.3f * Noise(v.position / radius * 2.f + seed);
      });
  b.Loose().Add(heap.Smoothed(70), Finish{[](const Spot& spot) {
                  const Cell lump = CellAt(spot.world / 4.5f);
                  return Look{Rgb(lump.random < 0.3f ? 0x86604a : 0x827c72) * (0.65f + 0.5f * lump.random) *
                              (0.45f + 0.55f * Ramp(0, 0.25f, lump.border))};
                }});
  // A radius of 50 gives 8 lumps. Those nearer the middle lie higher, and past 0.9 of the radius
  // they are at ground level.
  for (int i = 0; i < 3 + radius / 10; ++i) {
    const float out = b.Roll(0.2f, 1.25f), size = b.Roll(0.12f, 0.3f) * radius;
    b.Loose()
        .At(Polar(b.Roll(0, 360), out * radius) + kUp * height * Clamp01(0.9f - out),
            {b.Roll(-30, 30), b.Roll(0, 180), b.Roll(-25, 25)})
        .Box({0, -1, 0}, {size * 1.5f, size * 0.5f, size}, finish);
  }
}

void Fence(const Builder& b, float length, float height) {
  // Length has to be above 0, as it is divided by the number of spans. A length of 150 gives 3
  // spans of 50.
  const int spans = std::ceil(length / 70);
  const float span = length / spans;
  for (int i = 0; i <= spans; ++i) {
    const float x = i * span - length / 2;
    b.Rod({x, 0, 0}, {x, height + 6, 0}, 1.3f, Steel(0x55585a));
    if (i == spans) break;
    b.Sheet({x + span / 2, 0, 0}, {span, height}, ChainLink());
    b.Sheet({x + span / 2, height, 0}, {span + 8, 11}, RazorWire());
  }
  b.Rod({-length / 2, height, 0}, {length / 2, height, 0}, 0.8f, Steel(0x55585a), 3);
}

void Signpost(const Builder& b, float height, Vec2 size, const Finish& face) {
  b.Rod({0, 0, 1.6f}, {0, height, 1.6f}, 1.2f, Steel(0x55585a));
  b.At({0, height - size.y / 2, 0}).Box({0, -size.y / 2, 0}, {size, 0.8f}, face);
}

void Halo(const Builder& b, Vec3 color, float radius) {
  const auto look = [color](const Spot& spot) {
    // This is 1 in the middle and 0 from the inscribed circle outwards, so the square panel's
    // corners vanish. The sixth power whitens a small core.
    const float core = Clamp01(1 - glm::length(spot.at / spot.size * 2.f - 1.f));
    return Look{.color = Vec3(0), .glow = color + std::pow(core, 6.f), .cover = 0.9f * core * core * core};
  };
  b.FacingEye().Panel({0, -radius, -6}, Vec2(2 * radius), {look, Matter::Iron, Finish::kAir});
}

void StreetLamp(const Builder& b, bool lit) {
  const Finish iron = Steel(0x343a3a);
  b.Lathe({{4, 0}, {3.6f, 20}, {2.1f, 24}, {1.4f, 150}}, 6, iron);
  b.Rod({0, 149, 0}, {0, 163, -12}, 1.4f, iron);
  b.Rod({0, 163, -12}, {0, 166, -34}, 1.2f, iron);
  b.Box({0, 163, -41}, {8, 4, 18}, iron);
  if (!lit) return;
  b.Loose().Box({0, 161.5f, -41}, {6, 1.5f, 13}, Glowing(kSodiumLight * 2.f));
  b.Lamp({0, 150, -41}, kSodiumLight * 2.4f, 290);
  Halo(b.At({0, 161, -41}), kSodiumLight, 34);
}

void Floodlights(const Builder& b, float height, Vec3 color) {
  const Finish iron = Steel(0x3a3e40);
  b.Rod({}, {0, height, 0}, 2.6f, iron, 5, 1.6f);
  b.Box({0, height, 0}, {34, 2, 2}, iron);
  for (const float x : {-11, 11}) {
    const Builder head = b.At({x, height + 2, 0}, {-22, 0, 0});
    head.Box({}, {13, 10, 6}, iron);
    head.Panel({0, 1, -3.2f}, {11, 8}, Glowing(color * 2.f));
    Halo(head.At({0, 5, -4}), color, 26);
  }
  b.Lamp({0, height, -40}, color * 1.8f, height * 2.1f);
}

void Cable(const Builder& b, Vec3 from, Vec3 to, float sag, float width) {
  constexpr int kPieces = 8;
  const auto strand = [](const Spot& spot) {
    // The ribbon's length may run along either axis of its face, so the shorter one is taken as
    // its width. Cover fades from the centre line to the edges, and laying the ribbon twice as
    // wide as asked makes up for that.
    const int across = spot.size.x < spot.size.y ? 0 : 1;
    return Look{.color = Rgb(0x141414), .cover = 1 - std::abs(spot.at[across] / spot.size[across] * 2 - 1)};
  };
  // The factor 4t(1 - t) is 0 at both ends and 1 halfway, so the cable hangs by exactly sag in the
  // middle and by 0.75 of it at a quarter.
  const auto at = [&](float t) { return Lerp(from, to, t) - kUp * sag * 4.f * t * (1 - t); };
  for (float i = 0; i < kPieces; ++i)
    b.Ribbon(at(i / kPieces), at((i + 1) / kPieces), width * 2, {strand, Matter::Iron, Finish::kAir});
}

void PoleLine(const Builder& b, const std::vector<Vec3>& feet, float height) {
  for (size_t i = 0; i < feet.size(); ++i) {
    const Vec3 top = feet[i] + kUp * height;
    b.Rod(feet[i], top + kUp * 10.f, 3.2f, Timber(0x4c3c2c), 5, 2.2f);
    b.Box(top - kUp * 3.f, {44, 3, 3}, Timber(0x4c3c2c));
    // Wires come from the previous pole, so the first has none. They rest on the crossarm, which
    // reaches 22 either way with its top at height.
    if (i == 0) continue;
    for (const float x : {-19, 19})
      Cable(b, feet[i - 1] + Vec3(x, height, 0), top + kRight * x, b.Roll(14, 34));
  }
}

void Blaze(const Builder& b, float scale) {
  b.Effect("Prefabs/Props/Fire", {}, scale);
  b.Lamp({0, 14 * scale, 0}, kFirelight, 70 + 50 * scale);
}

void SmokeColumn(const Builder& b, float scale) { b.Effect("Prefabs/Props/Smoke", {}, scale); }

}  // namespace forge::fields
