/*
 * Models the things that move or burst, each by a function that adds its solids to a Builder, and
 * lists them with the texel density they are baked at.
 */
#include "forge/fields/Machines.h"

#include "forge/fields/things/Aircraft.h"
#include "forge/fields/things/Vehicles.h"
#include "forge/kit/Solids.h"

namespace forge::fields {
namespace {

void Train(const Builder& b) {
  constexpr float kWagon = 228;
  // The wagons count from x = 26, a gap behind the locomotive, and stand 228 apart: at 254, 482
  // and 710.
  const Builder wagons = b.At({26, 0, 0});
  Locomotive(b, 0x8a2a20);
  Boxcar(wagons.At({kWagon, 0, 0}), 0x4a6a5a, "NR 12");
  TankWagon(wagons.At({2 * kWagon, 0, 0}), 0xa8a8a0);
  Boxcar(wagons.At({3 * kWagon, 0, 0}), 0x8a5a34, "NR 31");
}

/// Along +z from the trunnions.
void CannonBarrels(const Builder& b) {
  const Finish grey = Steel(0x5c666a, 0.1f);
  b.Box({0, -9, 4}, {30, 18, 44}, grey, 3);
  for (const float x : {-8, 8}) {
    // Turned upright on the lathe, then tipped by 90 degrees so that up becomes +z. The barrel
    // starts at 20, inside the box that reaches to 26, which hides its open end. The last point
    // steps back from 132 to 130 and hollows the muzzle.
    const Mesh barrel =
        LatheMesh({{5.5f, 20}, {5, 52}, {3.2f, 54}, {2.6f, 118}, {4.4f, 120}, {4.4f, 132}, {0, 130}}, 7);
    b.Add(barrel.Placed({x, 0, 0}, FromEuler({90, 0, 0})), grey);
  }
}

void GasBottle(const Builder& b) {
  const Finish red = Steel(0xe0281a, 0.06f).With([](Look& look, const Spot& spot) {
    // Repeating every 120 degrees puts the label on three times. The radius of 7.5 turns the angle
    // into a length along the wall: 10 degrees are about 1.3 units.
    const Vec2 at(glm::radians(Repeat(BearingOf(spot.local), 120)) * 7.5f, spot.local.y - 15);
    const float diamond = std::abs(at.x) + std::abs(at.y);
    // Round below y = -1.2 and tapering above it. The shape ends where this reaches 2.1, so its
    // tip is about 2.1 / 0.42 = 5 higher. The yellow is kept off it, which leaves the flame in the
    // dark of the rim.
    const float flame = glm::length(Vec2(at.x + 0.4f * std::sin(at.y * 1.6f), std::min(at.y + 1.2f, 0.f))) +
                        std::max(at.y + 1.2f, 0.f) * 0.42f;
    look.Coat(0x181410, Below(diamond, 6.8f, 0.3f))
        .Coat(0xffd02c, Below(diamond, 6, 0.3f) * Below(2.1f, flame, 0.3f));
    look.Coat(0xf0ece0, Band(spot.local.y, 23.5f, 25.5f, 0.3f));
  });
  b.Lathe({{6.4f, 0}, {6.4f, 2.5f}, {7.5f, 4}, {7.5f, 26}, {5.8f, 30}, {2, 32}}, 10, red);
  b.Lathe({{1.4f, 32}, {1.4f, 35.5f}, {3.2f, 35.6f}, {3.2f, 36.8f}, {0, 37}}, 6, Flat(0xc8a850));
}

}  // namespace

const std::vector<Machine>& Machines() {
  // Static, because callers keep references to the entries. Rotor takes a second argument, so a
  // lambda without captures fits it to the plain function pointer.
  static const std::vector<Machine> kMachines = {
      {"Train", Train, 0.9f},
      {"CannonBarrels", CannonBarrels, 1.5f},
      {"GasBottle", GasBottle, 5},
      {"Helicopter", Helicopter, 2},
      {"Rotor", [](const Builder& b) { Rotor(b, 0); }, 0.5f},
      {"Plane", Jet, 1.5f},
  };
  return kMachines;
}

}  // namespace forge::fields
