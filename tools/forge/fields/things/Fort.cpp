/*
 * Builds the player's stronghold round the builder's origin: a raised post in the centre, a wall
 * behind it, and an arc of barricade pieces carried on by flank walls. FortStyle supplies the
 * finishes and two callbacks, and Fort calls each callback with a builder already turned and moved
 * to its place on the arc. The barriers at the end are ready-made bodies for such callbacks, and
 * roll their tilts from the builder so that copies differ.
 */
#include "forge/fields/things/Fort.h"

namespace forge::fields {
namespace {

// Seven pieces of 14 degrees span 98, from -49 to 49. At a radius of 130 each has about 32 of arc
// to fill, which is the width that FortStyle asks of a piece, so these numbers change together.
constexpr int kPieces = 7, kFlankStretches = 5;
constexpr float kPieceDegrees = 14, kFlankDegrees = 19, kBarricadeRadius = 130;
constexpr float kFloorHeight = 28, kParapetRadius = 50;

void AmmunitionBox(const Builder& b) {
  const Finish olive = Steel(0x4c5632, 0.12f);
  b.Box({}, {11, 6, 5}, olive.With(OnSides(Lettered("7.62 MM", 0xe2c75a, {0, 3}, 2.2f))));
  b.Box({0, 6, 0}, {11.6f, 1.2f, 5.6f}, olive, 0.3f);
  b.Box({0, 7.2f, 0}, {4.5f, 0.5f, 0.9f}, Flat(0x26281e));
}

void Lantern(const Builder& b) {
  b.Lathe({{2.2f, 0}, {2.2f, 1.4f}, {1.4f, 1.8f}}, 8, Steel(0x7a2a1c));
  b.Lathe({{1.4f, 1.8f}, {1.8f, 3.4f}, {1.2f, 5.4f}}, 8, Glowing({1.5f, 1.05f, 0.45f}));
  b.Lathe({{1.9f, 5.2f}, {0.8f, 6.6f}, {0, 7.2f}}, 8, Steel(0x7a2a1c));
  b.Lamp({0, 5, 0}, kSodiumLight * 0.5f, 40);
}

void Post(const Builder& b, const FortStyle& style) {
  b.Lathe({{kParapetRadius + 8, 0}, {kParapetRadius + 7, kFloorHeight}}, 12, style.wall);
  const Builder floor = b.At({0, kFloorHeight, 0});
  floor.Lathe({{kParapetRadius + 7, 0}, {0, 0}}, 12, Timber(0x7c664a, 6));
  // The upper row starts half a step later, at -84.5 instead of -91, so its 14 bags lie over the
  // joints between the 15 below.
  for (int row = 0; row < 2; ++row) {
    for (float bearing = -91 + row * 6.5f; bearing < 95; bearing += 13)
      Sandbag(floor.Around(bearing, kParapetRadius).At({0, row * 4.3f, 0}), style.sandbags, 5 + 3 * row);
  }
  AmmunitionBox(floor.Around(-27, 39, 12));
  AmmunitionBox(floor.Around(48, 38, -20));
  Crate(floor.Around(-72, 38, 5), {20, 11, 12}, 0x6a6a44, "GRENADES");
  Lantern(floor.Around(-70, 39).At({0, 11, 0}));
  Crate(floor.Around(82, 38, -8), {18, 13, 13}, 0x9a7a50, "RATIONS");
}

void Rear(const Builder& b, const FortStyle& style) {
  const Builder wall = b.At({0, 0, -105}, 180);
  wall.Box({}, {230, 95, 10}, style.wall.With(OnSides(Daubed(style.motto, 0xe8e2d0, {0, 72}, 22))));
  wall.Sheet({0, 95, 0}, {230, 14}, RazorWire());
  for (const float x : {-85, 85}) Floodlights(b.At({x, 0, -85}, 180), 125, {0.55f, 0.5f, 0.4f});
  // Stands for the floodlights' beams, which pick out whatever reaches the barricade.
  b.Lamp({0, 85, 165}, {0.55f, 0.48f, 0.36f}, 290);
}

}  // namespace

// Both callbacks must be set, as calling an empty std::function throws.
void Fort(const Builder& b, const FortStyle& style) {
  Post(b, style);
  Rear(b, style);
  // The callback counts from 0 but the part's name from 1: piece 0 is "Piece1" at -42 degrees, and
  // piece 3 stands at bearing 0.
  for (int i = 0; i < kPieces; ++i) {
    const int fromMiddle = i - kPieces / 2;
    const Builder pivot = b.Around(fromMiddle * kPieceDegrees, kBarricadeRadius);
    style.piece(pivot.MovingPart("Piece" + std::to_string(i + 1), style.matter).At({0, 0, -3}), i);
  }
  for (int i = 0; i < 2 * kFlankStretches; ++i) {
    // One stretch to each side in turn.
    const int stretch = i / 2;
    // Starts where the barricade ends, at 49 degrees, so the stretches are centred on 58.5, 77.5
    // and on to 134.5. At radius 134, 19 degrees are about 44, so stretches 46 wide overlap a
    // little and leave no gap.
    const float bearing = kPieces * kPieceDegrees / 2 + (stretch + 0.5f) * kFlankDegrees;
    style.flank(b.Around(i % 2 ? bearing : -bearing, kBarricadeRadius + 4), i);
  }
}

void PlankBarrier(const Builder& b, int hex, float height) {
  for (const float x : {-11, 11}) {
    b.At({x, 0, 0}, {0, 0, b.Roll(-5, 5)}).Box({}, {2.8f, height + 2, 2.8f}, Timber(0x5e4a34));
    b.Rod({x, 0, -12}, {x, height * 0.7f, -1}, 1.2f, Timber(0x5e4a34));
  }
  // At the default height of 19 this gives three planks, at 2, 7.6 and 13.2.
  for (float y = 2; y < height - 2; y += 5.6f)
    b.At({b.Roll(-2, 2), y, 2}, {0, 0, b.Roll(-6, 6)}).Box({}, {b.Roll(30, 36), 4.2f, 1}, Timber(hex));
}

void SheetBarrier(const Builder& b, int hex, float height) {
  b.At({-8, 0, 1}, {0, 4, b.Roll(-5, 5)}).Box({}, {19, height, 0.5f}, Corrugated(hex, 0.4f, 2));
  b.At({8, 0, 2}, {0, -4, b.Roll(-5, 5)}).Box({}, {19, height * 0.88f, 0.5f}, Corrugated(0x85888a, 0.5f, 2));
  b.At({0, height * 0.55f, -0.6f}, {0, 0, b.Roll(-6, 6)}).Box({}, {34, 2.6f, 1.6f}, Timber());
  b.Rod({2, 0, -13}, {0, height * 0.6f, -1}, 1.2f, Timber(0x5e4a34));
}

void WireCoil(const Builder& b, float length) { b.Sheet({}, {length, 9}, RazorWire()); }

}  // namespace forge::fields
