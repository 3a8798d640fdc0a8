/*
 * Lays out a railway yard with seven parallel tracks that pass the fort at a slight angle and run
 * under a viaduct. The tracks exist twice: as paint, where OnTrack tells the ground how far a spot
 * is from the nearest one, and as solid rails, which Siding places in the same turned frame. Both
 * draw on the same constants, so sleepers, rails, wagons and the weeds' free strip move together
 * when those change. RailYard sets the light, lays the ground and then lets each function add its
 * part to the one site.
 */
#include "forge/fields/places/Places.h"
#include "forge/fields/things/Buildings.h"
#include "forge/fields/things/Fort.h"
#include "forge/fields/things/Plants.h"
#include "forge/fields/things/Vehicles.h"

// Sidings on a frosty morning, running under a viaduct on which trains still pass.
namespace forge::fields {
namespace {

// Tracks are numbered from -3 to 3 with 0 in the middle, so the outermost lie 420 to either side.
// The yaw is in degrees.
constexpr float kTrackYaw = 4, kTrackSpacing = 140, kHalfGauge = 19;
constexpr int kTracksEachSide = 3;
constexpr float kViaductDistance = 980, kViaductHeight = 215, kArchSpacing = 280;

/// How far a point is from the middle of the nearest track, and how far along it.
Vec2 OnTrack(Vec3 point) {
  // Undoes the turn that Siding applies, so that x runs across the tracks and z along them. The
  // two must keep opposite signs.
  const Vec3 p = FromEuler({0, -kTrackYaw, 0}) * point;
  const float outermost = kTracksEachSide * kTrackSpacing;
  // Beyond the last track the distance is counted from that track, as the pattern would otherwise
  // go on for ever. At x = 500 the result is 80, not the 60 to a fourth track at 560.
  return {std::abs(std::abs(p.x) > outermost ? std::abs(p.x) - outermost : Repeat(p.x, kTrackSpacing)), p.z};
}

Look Ballast(const Spot& spot) {
  const Vec3 p = spot.world;
  const Vec2 track = OnTrack(p);
  // Single stones are drawn in full up to a blur of 1 and fade out by 3. Past that the cell lookup
  // is skipped, and the empty cell has no effect because its share in the mix is 0.
  const float near = Ramp(3, 1, spot.Blur());
  const Cell stone = near > 0 ? CellAt(p / 2.4f) : Cell{};
  const float gravel =
      Lerp(1 + 0.2f * Noise(p / spot.Blur()),
           (0.8f + 0.55f * stone.random) * (0.62f + 0.45f * Ramp(0, 0.3f, stone.border)), near);
  // Gravel is complete within 40 of a track's middle and gone at 54, with noise fraying its edge.
  // Neighbouring tracks are 140 apart, so a strip of earth remains between them.
  const float bed = Ramp(54, 40, track.x + 9 * Noise(p / 14.f));
  Look look{Lerp(Rgb(0x6a6050) * Lerp(1.f, gravel, 0.4f), Rgb(0x8a867e) * gravel, bed) *
            (1 + 0.2f * Fractal(p / 60.f))};
  look.Coat(0x6c7048, 0.6f * (1 - bed) * Blotches(p, 30, 0.45f));
  const float across = Below(track.x, 31 + 3 * Hash(track.y / 20 + 999), spot.blur.x);
  // The shadow is 10.4 wide against the sleeper's 8 and has to come first: the sleeper's coat then
  // covers most of it and leaves a dark rim.
  look.Shade(1 - 0.5f * across * Bars(track.y + 1.6f, 20, 10.4f, spot.blur.y));
  look.Coat(
      Rgb(0x5c4a38) * (0.8f + 0.4f * Hash(track.y / 20 + 999, 1) + 0.25f * Noise(p / Vec3(14, 1, 0.9f))),
      across * Bars(track.y, 20, 8, spot.blur.y));
  // Rust on the ground beside the rails, strongest right at them and gone 8 away. The rails
  // themselves are solids made by Tracks.
  look.Coat(0x5a3822, 0.45f * Ramp(8, 1, std::abs(track.x - kHalfGauge)));
  return look.Coat(Rgb(0xd4dce4) * (0.95f + 0.05f * gravel),
                   0.85f * Blotches(p + 40.f + 3 * Noise(p / 2.f), 75, 0.36f - 0.14f * bed, 0.1f));
}

Finish::Touch Frosted() {
  return [](Look& look, const Spot& spot) {
    // Frost settles by slope: none on walls, whose normal has no upward part, and the full amount
    // once that part reaches 0.9.
    look.Coat(0xd4dce4, Ramp(0.4f, 0.9f, spot.facing.y) * Blotches(spot.world, 10, 0.5f));
  };
}

// The turn comes first and the shift second, so track and distance are measured in the turned
// frame and a larger distance stays on the same track.
Builder Siding(const Builder& b, int track, float distance) {
  return b.At({}, kTrackYaw).At({track * kTrackSpacing, 0, distance});
}

void Tracks(const Builder& b) {
  const Finish rail = Flat(0x4a3224).With([](Look& look, const Spot& spot) {
    // Replaces the whole look instead of coating it, so the running surface is bright metal with
    // no rust showing through.
    if (spot.facing.y > 0.5f) look = {.color = Rgb(0xb8b8b4), .mirror = 0.4f};
  });
  for (int track = -kTracksEachSide; track <= kTracksEachSide; ++track) {
    // The middle track starts at 60, in front of the fort, which stands in its way; the others
    // begin 250 behind it.
    for (float from = track == 0 ? 60 : -250, to; from < 2400; from = to) {
      // Pieces grow with distance: from -250 they end at -80, 90, 260, 468, 842, 1516 and 2729.
      // The minimum of 170 also keeps the loop moving, since 0.8 of a negative start would step
      // backwards without end.
      to = from + std::max(170.f, from * 0.8f);
      for (const float x : {-kHalfGauge, kHalfGauge})
        Siding(b, track, 0).Loose().Rod({x, 1.2f, from}, {x, 1.2f, to}, 1.7f, rail);
    }
  }
}

void Viaduct(const Builder& b) {
  constexpr float kHalf = kArchSpacing / 2, kOpening = 112, kSpring = 62;
  const Finish brick =
      Masonry(0x84584a, {14, 6})
          .With([](Look& look, const Spot& spot) {
            // Measured from the centre of the arch's curve, 62 above the ground. Clamping the
            // height keeps the piers below from being taken for part of the ring.
            const Vec2 at(spot.local.x, std::max(spot.local.y - kSpring, 0.f));
            // One stone for every 7 degrees around the curve, with the rest of each step left as a
            // darker joint.
            const float stones = Bars(glm::degrees(std::atan2(at.x, at.y)), 7, 6.2f, 0.8f);
            // Covers everything up to 127 from the centre, but the opening takes away the inner
            // 112, so a ring 15 wide is what shows on the front.
            look.Coat(Rgb(0xa09a8c) * (0.5f + 0.5f * stones),
                      0.8f * (at.y > 0) * Below(glm::length(at), kOpening + 15, spot.Blur()));
          })
          .With(Scorched(0.3f));
  std::vector<Vec2> arch = {{kOpening, 0}, {kHalf, 0},    {kHalf, kViaductHeight}, {-kHalf, kViaductHeight},
                            {-kHalf, 0},   {-kOpening, 0}};
  // The outline has gone round the outside and back to the left foot of the opening. The curve
  // continues from there over the top to the right, closing the shape without crossing itself. Its
  // crown is at 62 + 112 = 174, under a top of 215.
  for (float angle = -90; angle <= 90; angle += 18) {
    const Vec3 point = Polar(angle, kOpening);
    arch.push_back({point.x, kSpring + point.z});
  }
  // The shift of 70 matches the tracks' slant: 4 degrees over a distance of 980 is about 69, so
  // the middle track passes through the middle of an arch.
  for (int i = -7; i <= 7; ++i) {
    const Builder span = b.At({70 + i * kArchSpacing, 0, kViaductDistance});
    span.Slab(arch, 90, brick);
    span.Box({0, kViaductHeight - 8, 0}, {kArchSpacing, 10, 102}, Concrete(0xa09a8c));
    span.Panel({0, kViaductHeight + 2, -48}, {kArchSpacing, 22}, Lattice(0x2a2c2c));
  }
}

void Signals(const Builder& b) {
  // Shifted by 50 for the same slant, about 52 at this distance, so that each signal hangs over
  // its own track. The posts at 345 stand between the tracks at 280 and 420.
  const Builder gantry = b.At({50, 0, 740});
  for (const float x : {-345, 345}) Trestle(gantry.At({x, 0, 0}), 16, 150, 0x26282a);
  gantry.Sheet({0, 128, 0}, {700, 20}, Lattice(0x26282a));
  for (const int track : {-2, -1, 0, 1, 2}) {
    const Builder head = gantry.At({track * kTrackSpacing, 104, -4});
    head.Box({}, {14, 32, 6}, Flat(0x181818), 2);
    // Track 1 alone shows green, in the lower lamp; the others show red in the upper one.
    Halo(head.At({0, track == 1 ? 9 : 23, 0}), track == 1 ? Vec3(0.1f, 1.3f, 0.5f) : Vec3(1.5f, 0.12f, 0.08f),
         20);
  }
  const Builder semaphore = b.Around(50, 330, -15);
  Trestle(semaphore, 6, 150, 0x2c2c2c);
  semaphore.At({0, 134, -5}, {0, 0, 24})
      .Box({-18, 0, 0}, {48, 8, 1}, Steel(0xc02c20).With(Painted(0xe8e4d8, {-32, 4}, {3, 5})));
  Signpost(b.Around(-50, 215, 14), 64, {44, 20},
           Steel(0xe0dcd0)
               .With(Lettered("BEWARE", 0xb02018, {0, 4}, 7))
               .With(Lettered("OF TRAINS", 0x181818, {0, -5}, 6)));
  PoleLine(b, {{-330, 0, -100}, {-345, 0, 330}, {-470, 0, 800}}, 190);
  Floodlights(b.At({385, 0, 300}, 55), 190, kSodiumLight);
}

void SignalBox(const Builder& b) {
  b.Box({}, {104, 66, 60}, Masonry(0x8a5642).With(OnSides(Daubed("NO WAY OUT", 0xdcd8cc, {0, 30}, 15))));
  const Finish cabin = Timber(0xb8b090, 6).With(Glazed({0, 27}, {15, 22}, 5, 3, 0.6f));
  // Sits on the brick base, which is 66 high. Turned by 90 degrees, its 64 by 108 overlaps the
  // base of 104 by 60 by 2 on each side.
  Gabled(b.At({0, 66, 0}, 90), {64, 48, 108}, 22, cabin, Corrugated(0x3c4448).With(Frosted()));
  b.At({0, 60, -35})
      .Box({}, {84, 14, 2}, Steel(0x1e3a5a, 0.1f).With(Lettered("NORTH YARD", 0xe8e4d8, {0, 7}, 10)));
}

void CableDrum(const Builder& b) {
  // Tipped over so that the lathe's axis lies flat, and raised by 30, the radius of the discs, so
  // that they touch the ground.
  const Builder axle = b.At({0, 30, 0}, {90, 0, 0});
  axle.Lathe({{20, -16}, {20, 16}}, 8, Rubber());
  for (const float y : {-19, 16})
    axle.Lathe({{0, y}, {30, y}, {30, y + 3}, {0, y + 3}}, 12, Timber(0xa08860, 7));
}

void RollingStock(const Builder& b) {
  // This wagon, the boxcar after it, the signal box and the container are the cover that Places.h
  // promises. The first two are sunk by 5 and tilted, as if off the rails.
  TankWagon(b.Around(-14, 545, -22).At({0, -5, 0}, {7, 0, 0}).Scaled(0.86f), 0xb4b4ac);
  Boxcar(b.Around(15, 545, 30).At({0, -5, 0}, {-5, 0, 2}).Scaled(0.86f), 0x96402c, "NR 47");
  Blaze(b.Around(-15, 548).At({0, 72, 0}), 2.6f);
  SmokeColumn(b.Around(-15, 560).At({0, 105, 0}), 0.6f);
  // The quarter turn lays the engine along its track instead of across it; the wagons below need
  // the same.
  Locomotive(Siding(b, 3, 130).At({}, 90), 0x2c5a54);
  Boxcar(Siding(b, -3, 90).At({}, 90), 0x7a6a48, "NR 08");
  Boxcar(Siding(b, -3, -140).At({}, 90), 0x96402c, "NR 19");
  Boxcar(Siding(b, -2, 900).At({}, 90), 0x4a6a5a, "");
  TankWagon(Siding(b, 0, 1350).At({}, 90), 0x3a3a3a);

  SignalBox(b.Around(-34, 545, 12));
  Container(b.Around(36, 540, 25).Scaled(0.85f), 0xb0822c, "MAIL");
  CableDrum(b.Around(-59, 300, 30));
}

void Works(const Builder& b) {
  const Finish brick = Masonry(0x7c5444), roof = Corrugated(0x4a5054, 0.4f, 9).With(Frosted());
  const Finish shed = brick.With(OnSides(Doorway(0, {140, 115})))
                          .With(OnSides(Lettered("ENGINE SHED", 0xd8d2c0, {0, 150}, 26)))
                          .With(OnEnds(Glazed({0, 110}, {34, 70}, 7, 30, 0.2f)));
  Gabled(b.At({800, 0, 330}, 90), {330, 190, 420}, 80, shed, roof);
  Gabled(b.At({800, 0, -40}, 90), {330, 190, 420}, 80, shed, roof);
  Build(b.At({-620, 0, 190}, -90), {9, 4, 3, brick, "GOODS DEPOT", 0x1e3a5a});
  Build(b.At({0, 0, -260}, 180), {12, 2, 2, brick});
  for (const float x : {-520, 520}) Gabled(b.At({x, 0, -470}), {330, 190, 420}, 80, shed, roof);
  WaterTower(b.At({520, 0, 790}), 210, Steel(0x7a8a88, 0.4f).With(Grimy()));
  for (const float x : {-720, -590, -460})
    b.At({x, 0, 1400}).Lathe({{64, 0}, {64, 520}, {0, 550}}, 9, Concrete(0xa8a498));
  // The gallery is 340 long and centred on the middle silo, so it spans all three, from -760 to
  // -420. At 530 it cuts into their cones, which rise from 520 to 550.
  Gabled(b.At({-590, 530, 1400}, 90), {70, 50, 340}, 24, Corrugated(0x6a6e70), roof);
  Chimney(b.At({330, 0, 1600}), 46, 720);
  Chimney(b.At({500, 0, 1750}), 46, 700);
  SmokeColumn(b.At({330, 710, 1600}), 1.6f);
  b.At({1150, 0, 2000}).Lathe({{290, 0}, {200, 260}, {165, 480}, {180, 680}}, 14, Concrete());
  Skyline(b, -75, 70, 2700, 640);
  DeadTree(b.At({-560, 0, 700}), 260);
  Hills(b, 3200, 420, 0x4a545c);
}

void Barricade(const Builder& b) {
  // Stacks sleepers 4.4 thick in steps of 4.6, each a little shifted and turned, with two iron
  // posts in front that end 3 above the pile.
  const auto sleepers = [](const Builder& at, int rows, float length) {
    for (int row = 0; row < rows; ++row)
      at.At({at.Roll(-2, 2), row * 4.6f, 0}, at.Roll(-5, 5))
          .Box({}, {length, 4.4f, 6}, Timber(0x66503a).With(Frosted()));
    for (const float side : {-1, 1})
      at.Box({side * length * 0.33f, 0, -4.5f}, {1.8f, rows * 4.6f + 3, 2.4f}, Steel(0x4a3224, 0.6f));
  };
  // Borrows the stacking function by reference, as does the flank, so neither may be kept beyond
  // this call.
  const auto piece = [&](const Builder& at, int i) {
    if (i == 1 || i == 5) return SheetBarrier(at, 0x56705e);
    // Number 3 is 2 rows high, numbers 0 and 4 have 3 rows and number 2 has 4. The low pile leaves
    // room for the striped beam, which lies at 10, just over 2 * 4.6.
    sleepers(at, i == 3 ? 2 : 3 + i % 4 / 2, 31);
    if (i == 3) at.Box({0, 10, 0}, {33, 8, 4}, Timber(0xd8d4c8).With(OnSides(Chevrons(0xb82418, 0, 30, 9))));
  };
  const auto flank = [&](const Builder& at, int i) { sleepers(at, i < 2 ? 5 : 7, 46); };
  Fort(b, {piece, Matter::Wooden, flank, Masonry(0x8a5642), 0x9a9078, "END OF THE LINE"});
  BurningBarrel(b.Around(43, 182));
  Barrel(b.Around(-40, 100), 0x8a6a24);
  Crate(b.Around(33, 100, -15), {22, 14, 15}, 0x8a7454, "TOOLS");
  for (const Vec2& drum : {Vec2(-47, 400), {-49, 385}, {24, 470}}) Barrel(b.Around(drum.x, drum.y), 0x3a5a6a);
  Pallet(b.Loose().Around(-20, 290, 30));
}

}  // namespace

Site RailYard() {
  Site site{{.sunBearing = -52,
             .sunElevation = 27,
             .sunLight = {0.72f, 0.62f, 0.42f},
             .skyLight = {0.68f, 0.78f, 0.92f},
             .groundLight = {0.46f, 0.48f, 0.52f},
             .fog = 0x8c9ca8,
             .zenith = 0x3a5474,
             .glare = 0xffe2b0,
             .cloud = 0x566274,
             .overcast = 0.5f,
             .mist = 0.3f}};
  const Builder b(site);
  Ground(b, Finish{Ballast}.With(Littered(0.008f)).With(Puddled(0.12f)));
  Tracks(b);
  Viaduct(b);
  Signals(b);
  RollingStock(b);
  Works(b);
  Barricade(b);
  // Weeds keep more than 46 from the middle of a track, clear of the sleepers, which end at 34 or
  // less.
  Weeds(b, 170, 0x9a8a58, [](Vec3 place) { return OnTrack(place).x > 46; });
  return site;
}

}  // namespace forge::fields
