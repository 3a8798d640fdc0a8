/*
 * Builds the camp as a `Site`: `Camp` sets the weather, then one `Builder` on that site adds the
 * ground, the perimeter, the quarters, the barricade and the weeds. Things are modelled with their
 * fronts towards -z, so whatever stands ahead unturned faces the player at the origin. `OffTrack`
 * feeds `Grass`, which both `Mud` and the weeds use, so paint and plants agree on where the track
 * runs.
 */
#include "forge/fields/places/Places.h"
#include "forge/fields/things/Aircraft.h"
#include "forge/fields/things/Buildings.h"
#include "forge/fields/things/Fort.h"
#include "forge/fields/things/Plants.h"
#include "forge/fields/things/Vehicles.h"
#include "forge/kit/Solids.h"

// An overrun army camp in the mountains, under a storm that the late sun shines in beneath.
namespace forge::fields {
namespace {

constexpr int kCanvas = 0x6c7048, kSand = 0xb09c70;
constexpr float kPerimeter = 800;
const Vec2 kHelipad{-120, 320};

/// From the middle of the track that winds out through the gate.
float OffTrack(Vec3 point) {
  // The result is signed, and measured along x. The bend dies out between z = 500 and the
  // perimeter, so the track passes the gate straight, at x = 10; at z = 0 its middle is near x =
  // -41.
  return point.x - 55 * std::sin(point.z / 170 - 1.2f) * Ramp(kPerimeter, 500, point.z) - 10;
}

// Grass thickens from 50 to 260 units off the track. The second factor keeps it off the helipad,
// whose slab ends at 86.
float Grass(Vec3 point) {
  return Blotches(point, 70, 0.1f + 0.52f * Ramp(50, 260, std::abs(OffTrack(point))), 0.2f) *
         Ramp(88, 110, glm::distance({point.x, point.z}, kHelipad));
}

// Layers go on in order: earth, ruts, grass over the ruts, and last the helipad over everything.
Look Mud(const Spot& spot) {
  const Vec3 p = spot.world;
  const float blur = spot.Blur(), fine = Noise(p / std::max(0.6f, spot.blur.x));
  // The difference between the same noise at two nearby points acts as a slope, so bumps look lit
  // from one side.
  const float relief = Fractal(p / 9.f) - Fractal(p / 9.f + Vec3(0.2f, 0, 0.1f));
  Look look{Lerp(Rgb(0x6c5a46), Rgb(0x8e7c60), 0.5f + 0.6f * Fractal(p / 55.f)) *
            (1 + 0.3f * relief + 0.08f * fine)};
  // Two tracks are worn here: the one through the gate, and a curved one that crosses straight
  // ahead of the player at about z = 294.
  for (const float across : {OffTrack(p), p.x * 0.55f - p.z * 0.8f + 235 + p.x * p.x / 2600}) {
    // Zero under either wheel, 27 units to each side of the middle. The noise in `depth` makes the
    // ruts come and go along the way.
    const float rut = std::abs(across) - 27, depth = Ramp(-0.7f, 0.2f, Noise(p / 60.f + 5.f));
    look.Shade(1 + depth * (0.14f * Band(std::abs(rut), 6, 9, blur + 1) -
                            Band(rut, -6, 6, blur + 1) *
                                (0.2f + 0.22f * Bars(p.z + p.x * 0.5f + std::abs(rut), 6, 3, blur))));
  }
  look.Coat(Lerp(Rgb(0x55602f), Rgb(0x8a8444), 0.5f + 0.5f * Noise(p / 18.f)) * (1 + 0.3f * fine),
            Grass(p) * 0.9f);

  // Taking absolute values folds the pad into one quarter, so one upright at 24 and half a
  // crossbar draw the whole letter H.
  const Vec2 pad = spot.Plan() - kHelipad, letter = glm::abs(pad);
  // Leaves a margin beyond the slab's edge at 86 for that edge to blur into the mud.
  if (glm::length(pad) > 90) return look;
  Look slab{Rgb(0x86847c) * (1 + 0.15f * Fractal(p / 20.f) + 0.07f * fine -
                             0.4f * Course(pad, {45, 45}, 1, Vec2(blur)).joint)};
  // The larger of the two patches is taken, not their sum, because the crossbar runs into the
  // uprights.
  const float mark =
      Band(glm::length(pad), 68, 75, blur) +
      std::max(Patch(letter, {24, 0}, {6, 42}, Vec2(blur)), Patch(letter, {}, {24, 7}, Vec2(blur)));
  slab.Coat(0xe4dcc0, mark * (0.9f - 0.6f * Blotches(p, 7, 0.3f)));
  return look.Coat(slab.color, Below(glm::length(pad), 86, blur) * (1 - 0.8f * Blotches(p, 30, 0.25f)));
}

Finish Canvas(int hex) {
  // `hex` is captured by value, since the finish is looked at during baking, long after this
  // function has returned.
  return Finish{[hex](const Spot& spot) {
           const float folds = Fractal(spot.local / Vec3(7, 40, 7), 2),
                       sag = std::abs(Repeat(spot.local.z, 30)) / 15;
           return Look{Rgb(hex) * (1.08f + 0.16f * folds - 0.24f * std::sqrt(sag))};
         }}
      .With(Grimy(0.7f));
}

void Tent(const Builder& b, bool medical) {
  const int hex = medical ? 0xb8b49c : kCanvas;
  // The opening narrows with height: 17 to each side on the ground, closed at about 47. The
  // lighter flap round it starts at 23. The cross sits at 58, in the gable above the 44 high
  // walls, and `medical` as a factor of 0 or 1 switches it on.
  const Finish walls = Canvas(hex).With(OnSides([medical](Look& look, const Spot& spot) {
    const Vec2 at(std::abs(spot.local.x), spot.local.y);
    look.Shade(1 + 0.3f * Below(at.x, 23 - at.y * 0.42f, 1))
        .Coat(0x0c0a08, Below(at.x, 17 - at.y * 0.36f, spot.Blur()));
    const float cross =
        std::max(Patch(at, {0, 58}, {8, 2.6f}, spot.blur), Patch(at, {0, 58}, {2.6f, 8}, spot.blur));
    look.Coat(0x2a8a4a, medical * cross);
  }));
  Gabled(b, {104, 44, 90}, 32, walls, Canvas(hex));
  for (const float x : {-1, 1}) Cable(b, {x * 56, 42, -48}, {x * 80, 0, -60}, 1, 0.5f);
}

void Watchtower(const Builder& b) {
  constexpr float kLegs = 170;
  const Finish wood = Timber(0x6e583c);
  // Each quarter turn adds one leg and the braces of one side. The braces' ends at 35, 32 and 29
  // follow the legs as they lean in from 36 to 27, so a change to one needs a change to the other.
  for (const float yaw : {0, 90, 180, 270}) {
    const Builder side = b.At({}, yaw);
    side.Rod({-36, 0, -36}, {-27, kLegs + 66, -27}, 3.4f, wood);
    for (const float way : {-1, 1}) {
      side.Rod({way * 35, 10, -35}, {-way * 32, 88, -32}, 1.8f, wood, 3);
      side.Rod({way * 32, 88, -32}, {-way * 29, kLegs, -29}, 1.8f, wood, 3);
    }
  }
  b.Box({0, kLegs, 0}, {72, 30, 72}, Timber(0x7a6a48, 7));
  b.At({0, kLegs + 62, 0}).Lathe({{0, 0}, {64, 0}, {0, 24}}, 4, Corrugated(0x555c44));
  Halo(b.At({0, kLegs + 42, -34}), {1.3f, 1.25f, 1}, 36);
}

void Hangar(const Builder& b, std::string_view number) {
  std::vector<Vec2> arch;
  // Half an ellipse, 190 to each side and 175 high. Steps of 20 from -90 land exactly on 90, so
  // both ends reach the ground.
  for (float angle = -90; angle <= 90; angle += 20)
    arch.push_back({Polar(angle, 190).x, Polar(angle, 175).z});
  const Finish roof = Steel(0x6a7058, 0.3f).With(Camouflaged()).With([](Look& look, const Spot& spot) {
    look.Shade(1 - 0.35f * Bars(spot.local.z, 22, 3, spot.Blur()));
  });
  b.Slab(arch, 380, roof);
  // The shell is 380 long, so its front is at -190 and this wall stands just clear of it.
  b.At({0, 0, -191})
      .Box({}, {210, 128, 6},
           Corrugated(0x7c8068, 0.3f, 8)
               .With(Doorway(20, {64, 120}))
               .With(Lettered(number, 0xe0dcc8, {-58, 72}, 56)));
}

void Radar(const Builder& b) {
  Trestle(b, 50, 260, 0x3a3c38);
  // The profile goes out along the dish's back to the rim at 96 and returns along the front, which
  // gives it thickness. The rod below repeats the same turn, so that it stays on the dish's axis.
  b.At({0, 310, 0}, {-58, 35, 0})
      .Lathe({{0, -14}, {52, -2}, {96, 30}, {52, 4}, {0, -6}}, 12, Steel(0x9a9c98, 0));
  b.At({0, 310, 0}, {-58, 35, 0}).Rod({}, {0, 84, 0}, 3, Flat(0x303030));
  b.Box({0, 256, 0}, {40, 50, 40}, Steel(0x5a604c));
}

void Flag(const Builder& b) {
  b.Rod({}, {0, 230, 0}, 1.8f, Steel(0xb0b0a8));
  // The wave and the droop both grow from zero at `uv.x` = 0, which keeps that edge on the pole.
  const Mesh cloth = GridMesh(8, 1, [](Vec2 uv) {
    return Vec3(uv.x * 70, 226 - uv.y * 42 - uv.x * uv.x * 14, 7 * std::sin(uv.x * 9) * uv.x);
  });
  b.Add(cloth, Flat(0xd8b028)
                   .With([](Look& look, const Spot& spot) {
                     // The yellow and black of quarantine.
                     look.Coat(0x181818, (spot.local.x < 30) != (spot.local.y < 203));
                     // Tears the loose end to a ragged line around 58 of the cloth's 70 units. The
                     // finish must be lace for this: rays then pass through the missing part,
                     // while a solid face would show the fog's colour there.
                     look.cover = Below(spot.local.x, 58 + 12 * Noise(spot.local / Vec3(30, 4, 30)), 1);
                   })
                   .As(Finish::kLace));
}

// The front fences run from 100 to 700 on each side, which leaves a gate 200 wide between posts at
// 96. The side fences run back from the same corners, so these numbers move together.
void Perimeter(const Builder& b) {
  for (const float side : {-1, 1}) {
    Fence(b.At({side * 400, 0, kPerimeter}), 600, 70);
    Fence(b.At({side * 700, 0, 300}, 90), 1000, 70);
    b.Box({side * 96, 0, kPerimeter}, {14, 150, 14}, Concrete());
    SandbagWall(b.At({side * 130, 0, kPerimeter - 40}), 70, 30, kSand);
  }
  b.At({0, 126, kPerimeter - 9}, {0, 0, -3})
      .Box({}, {220, 32, 3}, Steel(0x3c4830, 0.2f).With(Lettered("CAMP LAST HOPE", 0xe8e0c4, {0, 16}, 22)));
  // The box is set off from the turning point, so the roll of 32 lifts the boom's far end and
  // leaves the gate open.
  b.At({-84, 26, kPerimeter - 20}, {0, 0, 32})
      .Box({60, 0, 0}, {130, 6, 3}, Steel(0xe0dcd0).With(Chevrons(0xb82418, 0, 9, 28)));
  Watchtower(b.At({-290, 0, 760}, 15));
  Watchtower(b.At({400, 0, 290}, 50));
  Hangar(b.At({560, 0, 1080}, 25), "02");
  Hangar(b.At({-900, 0, 700}, -60), "01");
  Hangar(b.At({0, 0, -480}, 180), "03");
  Radar(b.At({250, 0, 1250}));
  Flag(b.At({330, 0, 740}));
  Trestle(b.At({-620, 0, 1300}), 22, 620, 0x8a3a2a);
  Halo(b.At({-620, 624, 1300}), {1.6f, 0.15f, 0.1f}, 36);
  // Firs, then two rings of hills, each farther and the last one higher, close off the view behind
  // the fences.
  for (float bearing = -170; bearing < 180; bearing += 20)
    Firs(b.Around(bearing, 1500 + b.Roll(0, 200)), 720, b.Roll(230, 330));
  Hills(b, 1900, 520, 0x3e4a3c);
  Hills(b, 2400, 1150, 0x4a5058);
  SmokeColumn(b.At({-250, 60, 1250}), 1.8f);
}

void Quarters(const Builder& b) {
  Tank(b.Around(-13, 535, 16));
  Tent(b.Around(13, 540, 14), true);
  Lorry(b.Around(35, 535, -20), Steel(0x5a6440, 0.15f), Canvas(kCanvas).With(Camouflaged()));
  // Rotor, fire and smoke are placed in the wreck's own frame, so they follow when it is moved or
  // tilted.
  const Builder wreck = b.Around(-33, 535, 192).At({0, -8, 0}, {-9, 0, 3});
  Helicopter(wreck);
  Rotor(wreck.At(kRotorHub), 9);
  Blaze(wreck.At({20, 66, 0}), 2.4f);
  SmokeColumn(wreck.At({20, 100, 0}), 0.55f);
  // Only the tent at z = 200 passes the test and is a medical one.
  for (const float z : {-80, 60, 200}) Tent(b.At({-400, 0, z}, -80), z > 100);
  for (const float z : {-60, 90}) Tent(b.At({430, 0, z}, 90), false);
  Tank(b.At({330, 0, 900}, -30));

  const Builder dump = b.Around(51, 310, 10);
  Crate(dump, {44, 20, 24}, 0x66703f, "AMMO");
  Crate(dump.At({3, 20, 0}, 14), {38, 16, 20}, 0x66703f, "81 MM");
  for (const Vec2& drum : {Vec2(-50, 330), {-53, 318}, {-52, 345}, {23, 480}})
    Barrel(b.Around(drum.x, drum.y), 0x56603a);
  // Each pair is a bearing and a distance. The distance serves as the yaw as well, so that no two
  // of these are turned alike.
  for (const Vec2& trap : {Vec2(-45, 225), {44, 240}, {3, 690}, {-4, 730}, {58, 200}})
    Hedgehog(b.Around(trap.x, trap.y, trap.y));
  Signpost(b.Around(47, 400, -12).At({}, {0, 0, -6}), 50, {34, 22},
           Steel(0xb82418).With(Lettered("MINES", 0xf0e8d8, {}, 11)));
  Floodlights(b.At({-310, 0, 290}, -50), 140, {1, 0.98f, 0.85f});
}

// `Fort` calls these with an index. Pieces 1 and 5 are lettered steel plates and the rest are
// sandbags. The first two flanks are lower than the others, and the wire is set one unit below the
// top of each.
void Barricade(const Builder& b) {
  const auto piece = [](const Builder& at, int i) {
    if (i == 1 || i == 5) {
      at.Box({}, {30, 17, 3},
             Steel(0x5a6440, 0.2f).With(OnSides(Lettered(i == 1 ? "B CO" : "3 PLT", 0xe0dcc8, {0, 10}, 7))),
             0.8f);
    } else {
      SandbagStack(at.Scaled(0.92f), 3, 4, kSand);
    }
    WireCoil(at.At({0, 11, 5}));
  };
  const auto flank = [](const Builder& at, int i) {
    SandbagWall(at, 48, i < 2 ? 21 : 29, kSand);
    WireCoil(at.At({0, i < 2 ? 20 : 28, 0}), 50);
  };
  Fort(b, {piece, Matter::Earth, flank, Concrete(0x7c8068).With(Camouflaged()), kSand, "HOLD THE LINE"});
  Crate(b.Around(-32, 100, 15), {24, 11, 13}, 0x66703f, "AMMO");
  Barrel(b.Around(39, 100), 0x56603a);
}

}  // namespace

Site Camp() {
  // Designated initializers must keep the order in which `Weather` declares its fields. Those left
  // out, such as `stars` and `sunSize`, keep their defaults.
  Site site{{.sunBearing = -66,
             .sunElevation = 21,
             .sunLight = {0.92f, 0.72f, 0.38f},
             .skyLight = {0.6f, 0.67f, 0.72f},
             .groundLight = {0.42f, 0.4f, 0.33f},
             .fog = 0x7c8070,
             .zenith = 0x323e48,
             .glare = 0xffd078,
             .cloud = 0x2a3034,
             .overcast = 0.62f,
             .mist = 0.16f}};
  const Builder b(site);
  Ground(b, Finish{Mud}.With(Littered(0.004f)).With(Puddled(0.2f)));
  Perimeter(b);
  Quarters(b);
  Barricade(b);
  // The same `Grass` that paints the mud decides here, so weeds come up only where the ground is
  // well covered, and stay off track and helipad.
  Weeds(b, 330, 0x7c8040, [](Vec3 place) { return Grass(place) > 0.6f; });
  return site;
}

}  // namespace forge::fields
