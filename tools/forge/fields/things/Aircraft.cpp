/*
 * Models a helicopter, its rotor and a jet out of lathed spindles, level plates, slabs and rods,
 * all added to the caller's Builder. Spindle and Wing turn what the solid makers return, so that
 * bodies lie along z and wings lie flat. The helicopter stops at its mast: Rotor draws round its
 * own origin, so a caller has to place it at kRotorHub for the two to meet. Glass, panels and
 * markings are painted by local coordinates, so they have to be changed along with the shapes.
 */
#include "forge/fields/things/Aircraft.h"

#include "forge/kit/Solids.h"

namespace forge::fields {
namespace {

/// A profile (radius, distance along z) spun about z.
Mesh Spindle(const std::vector<Vec2>& profile, int sides) {
  return LatheMesh(profile, sides, 70).Placed({}, FromEuler({90, 0, 0}));
}

/// An outline (x, z) as a level plate.
void Wing(const Builder& b, const std::vector<Vec2>& outline, float thickness, const Finish& finish) {
  b.Add(ExtrudedMesh(outline, -thickness / 2, thickness / 2).Placed({}, FromEuler({90, 0, 0})), finish);
}

}  // namespace

void Helicopter(const Builder& b) {
  const Finish olive = Steel(0x56603e, 0.06f), dark = Flat(0x26282a);
  const Finish cabin = olive.With([](Look& look, const Spot& spot) {
    const Vec3 p = spot.local;
    const float blur = spot.Blur();
    // Glass lies over x -66 to -30 and above y 35, less a pillar at x -46 to -43.5 and a strip 1
    // either side of the middle.
    const float glass = Band(p.x, -66, -30, blur) * Below(35, p.y, blur) *
                        (1 - Band(p.x, -46, -43.5f, blur)) * Below(1, std::abs(p.z), blur);
    look.Coat(Lerp(Rgb(0x101a20), Rgb(0x6a8896), Ramp(38, 62, p.y)), glass);
    look.Coat(0x0c0c0a, Patch({p.x, p.y}, {-6, 36}, {15, 15}, Vec2(blur)));
  });
  const Mesh hull = Spindle({{0, -78}, {12, -71}, {22, -52}, {27, -28}, {27, 22}, {19, 48}, {8, 66}}, 10);
  b.Add(hull.Placed({0, 36, 0}, FromEuler({0, 90, 0}), {0.9f, 1, 1}), cabin);
  b.Rod({55, 39, 0}, {170, 50, 0}, 10, olive, 6, 3.5f);
  b.Slab({{156, 46}, {178, 88}, {190, 88}, {174, 44}}, 3, olive.With(Painted(0xd8b03a, {0, 80}, {300, 3})));
  b.Box({138, 46, 0}, {14, 1.6f, 50}, olive);
  for (const float roll : {20, 110}) b.At({182, 78, -4}, {0, 0, roll}).Box({0, -21, 0}, {3.4f, 42, 1}, dark);
  b.At({10, 57, 0}).Box({}, {62, 16, 24}, olive.With(OnSides(Lettered("ARMY", 0xdad6c4, {0, 9}, 7))), 3);
  b.Rod({0, 68, 0}, kRotorHub, 3, dark);
  for (const float z : {-25, 25}) {
    b.Rod({-46, 1.5f, z}, {36, 1.5f, z}, 1.7f, dark);
    b.Rod({-46, 1.5f, z}, {-56, 7, z}, 1.7f, dark);
    for (const float x : {-28, 20}) b.Rod({x, 1.5f, z}, {x, 17, z * 0.55f}, 1.5f, dark);
  }
}

void Rotor(const Builder& b, float droop) {
  b.Lathe({{0, -2}, {7, 0}, {0, 4}}, 6, Flat(0x26282a));
  // Each blade runs from 2 to 138 out from the hub, as its box is 136 long round z 70.
  for (const float yaw : {30, 120, 210, 300})
    b.Loose().At({}, {droop, yaw, 0}).Box({0, 0, 70}, {9, 1.2f, 136}, Flat(0x2c2e2e));
}

void Jet(const Builder& b) {
  const Finish skin = Steel(0x7c868c, 0).With([](Look& look, const Spot& spot) {
    const Course panel({std::abs(spot.local.x), spot.local.z}, {26, 19}, 0.6f, Vec2(spot.Blur()));
    look.Coat(0x4a545c, 0.6f * Blotches(spot.local, 50, 0.45f, 0.02f))
        .Shade(0.92f + 0.16f * panel.chance - 0.35f * panel.joint);
    // Height is left out of the distance, so the ring, 5 to 10 from its middle, shows on top and
    // underside alike. Dropping the sign of x repeats it on the other wing.
    const float mark = glm::distance(Vec2(std::abs(spot.local.x), spot.local.z), Vec2(76, -28));
    look.Coat(0xd8a828, Band(mark, 5, 10, spot.Blur())).Coat(0x24282c, Below(118, spot.local.z, 1));
  });
  b.Add(Spindle({{0, -108}, {11, -104}, {16, -40}, {15, 50}, {10, 100}, {4, 128}, {0, 140}}, 8), skin);
  b.Add(Spindle({{0, 40}, {8, 62}, {8, 82}, {0, 104}}, 6).Placed({0, 11, 0}), Flat(0x1c3442));
  for (const float side : {-1, 1}) {
    Wing(b, {{side * 10, 48}, {side * 40, 14}, {side * 122, -36}, {side * 122, -56}, {side * 10, -48}}, 3.5f,
         skin);
    Wing(b, {{side * 20, -72}, {side * 66, -106}, {side * 66, -120}, {side * 20, -108}}, 2.5f, skin);
    b.At({side * 18, 6, 0}, {-side * 14, -90, 0})
        .Slab({{-58, 0}, {-98, 48}, {-112, 48}, {-102, 0}}, 2.5f, Steel(0x59636a, 0));
    const Builder engine = b.At({side * 19, -4, 0});
    engine.Add(Spindle({{8, -112}, {12, -96}, {12, 30}, {9, 34}, {0, 24}}, 7), skin);
    engine.Add(Spindle({{0, -142}, {8, -112}}, 7), Flat(0xffb050));
    // The outer store sits farther back, at z (52 - 84) / 2 = -16, which keeps its nose just ahead
    // of the swept wing edge.
    for (const float x : {52, 84})
      b.Add(Spindle({{0, -44}, {4.5f, -28}, {4.5f, -2}, {0, 10}}, 6).Placed({side * x, -7, (52 - x) / 2}),
            Flat(0x46502e));
  }
}

}  // namespace forge::fields
