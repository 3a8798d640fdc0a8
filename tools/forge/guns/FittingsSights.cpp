/*
 * Builds the sights, from plain irons to a scope, out of plates, bars and hoops around a line of
 * sight at x = 0. The rear and optical sights end by recording where the eye aims, while the front
 * ones add only their pieces and a bright dot. Small helpers share out the glowing dots, the wires
 * and the clamps. The scope alone spreads its pieces over several groups, and returns to the body
 * when it is done.
 */
#include "forge/guns/Fittings.h"

namespace forge::guns {
namespace {

// Overwrites what an earlier sight has set, so the last one fitted is the one that is aimed
// through. FrontBlade and FrontPost don't call it, since `sight` is the middle of the rear sight.
void AimThrough(Gun& gun, float z, float line, float eyeRelief) {
  gun.sight = {0, line, z};
  gun.eyeRelief = eyeRelief;
}

void Dot(Gun& gun, Vec3 place, float radius, int hex) {
  gun.Glow(Tube({-0.02f, 0}, 0, radius, 8).At(place), hex);
}

/// A clamp with a nut on either side.
void Mount(Gun& gun, Span z, Span y, const Paint& paint) {
  const Vec3 nut(-1.3f, y.from + 0.1f, z.Middle());
  gun.Add(Bar(z, {y.from - 0.5f, y.to}, 1.45f), paint)
      .Pair(Peg(nut, nut - kRight * 0.75f, 0.55f, 6), Steel());
}

/// Lines that point at the middle from `reach.to` out to `reach.from`.
void CrossHairs(Gun& gun, Vec3 center, Span reach, float halfThickness, int hex) {
  // Each bar is turned about the origin before it is moved to `center`; the other way round it
  // would swing about the gun's axis.
  for (const float degrees : {0, 90, 180, 270}) {
    gun.Glow(Bar({0, 0.01f}, reach, halfThickness, 0).Turned({0, 0, degrees}).At(center), hex);
  }
}

}  // namespace

void PeepSight(Gun& gun, Vec2 base, float line, const Paint& paint) {
  const auto [z, y] = std::pair(base.x, base.y);
  const Outline ear = {{z - 1.5f, y}, {z + 2, y}, {z + 0.7f, line - 0.5f}, {z - 0.8f, line - 0.5f}};
  // The post under the ring ends 0.75 below the line, between the ring's radii of 0.68 and 0.88.
  // So it joins the ring without showing in the hole.
  gun.Add(Bar({z - 1.6f, z + 2.2f}, {y - 0.4f, y + 0.5f}, 1.35f), paint)
      .Pair(Plate(ear, 0.15f, 0).At(kRight * -1.2f), paint)
      .Add(Bar({z - 0.2f, z + 0.2f}, {y, line - 0.75f}, 0.4f, 0), paint)
      .Add(Hoop({z - 0.2f, z + 0.2f}, line, {0.68f, 0.88f}), paint.Worn(0.15f, kWhite))
      .Pair(Peg({-1.2f, y + 0.7f, z}, {-1.8f, y + 0.7f, z}, 0.5f), Steel());
  AimThrough(gun, z, line, 17);
}

void NotchSight(Gun& gun, Vec2 base, float line, const Paint& paint) {
  const auto [z, y] = std::pair(base.x, base.y);
  const Outline horn = {{z, y}, {z + 1.5f, y}, {z + 0.6f, line}, {z, line}};
  // The crosspiece stops 0.5 below the line and the horns reach it, which leaves the notch open
  // between them.
  gun.Add(Bar({z, z + 1.6f}, {y - 0.2f, line - 0.5f}, 0.95f, 0), paint)
      .Pair(Plate(horn, 0.3f, 0).At(kRight * -0.65f), paint);
  // The dots sit just behind the horns' rear face at `z`, where the eye sees them.
  for (const float x : {-0.65f, 0.65f}) Dot(gun, {x, line - 0.24f, z - 0.02f}, 0.11f, kSightGreen);
  AimThrough(gun, z, line, 27);
}

void FrontBlade(Gun& gun, Vec2 base, float line, const Paint& paint) {
  const auto [z, y] = std::pair(base.x, base.y);
  gun.Add(Plate({{z, y - 0.2f}, {z + 1.4f, y - 0.2f}, {z + 0.6f, line}, {z, line}}, 0.2f, 0), paint);
  // The dot grows with its distance forward, to make up for looking smaller there: its radius is
  // 0.13 at z = 0 and 0.23 at z = 50.
  Dot(gun, {0, line - 0.14f, z - 0.02f}, 0.13f + z * 0.002f, 0xff8a2a);
}

void FrontPost(Gun& gun, Vec2 base, float line, const Paint& paint) {
  const auto [z, y] = std::pair(base.x, base.y);
  // The tower ends here, and the blade and its guards stand on it. With the line at 8, the shelf
  // is at 6.7 and the guards reach 8.4.
  const float shelf = line - 1.3f;
  const Piece guard = Bar({z - 0.5f, z + 0.9f}, {shelf, line + 0.4f}, 0.13f, 0).At(kRight * -0.7f);
  gun.Add(
         Plate(
             {{z - 2.6f, y - 0.6f}, {z + 1.6f, y - 0.6f}, {z + 1.1f, shelf + 0.2f}, {z - 0.7f, shelf + 0.2f}},
             0.8f),
         paint)
      .Pair(guard.Turned({0, 0, 14}, {-0.7f, shelf, 0}), paint);
  // The window keeps 0.6 clear at the bottom and the top, so a tower of 2 would leave it only 0.8
  // high. Lower towers stay solid.
  if (shelf - y > 2)
    gun.Engrave(Across({{z - 1.2f, y + 0.6f}, {z + 0.7f, y + 0.6f}, {z + 0.4f, shelf - 0.6f}}), 0.3f, Soot());
  FrontBlade(gun, {z - 0.3f, shelf}, line, paint);
}

void RingSight(Gun& gun, Vec2 base, float line, const Paint& paint) {
  constexpr float kRadius = 2.2f;
  const Vec3 center(0, line, base.x);
  gun.Add(Hoop({base.x - 0.2f, base.x + 0.2f}, line, {kRadius, kRadius + 0.25f}, 20), paint)
      .Add(Bar({base.x - 0.5f, base.x + 0.5f}, {base.y - 0.3f, line - kRadius - 0.05f}, 0.4f, 0), paint);
  // The wires stop 0.7 short of the middle, so that the bead stands free in a clear space.
  CrossHairs(gun, center, {0.7f, kRadius}, 0.04f, 0x15161a);
  Dot(gun, center, 0.08f, kSightRed);
  AimThrough(gun, base.x, line, 28);
}

void RedDot(Gun& gun, Vec2 base, const Paint& paint, int dotHex) {
  // The sight sets its own line from its base. The tube's outer radius of 2 puts its underside at
  // `base.y` + 1.1, and the clamp rises to `base.y` + 1.25, into the wall but not into the bore.
  const float z = base.x, line = base.y + 3.1f;
  const Vec3 turret(-1.8f, line, z + 1.6f);
  Mount(gun, {z - 0.4f, z + 3.8f}, {base.y, line - 1.85f}, paint);
  gun.Add(Hoop({z, z + 3.4f}, line, {1.7f, 2}, 20), paint)
      .Add(Hoop({z - 0.5f, z + 0.3f}, line, {1.72f, 2.15f}, 20), Polymer())
      .Pair(Peg(turret, turret - kRight * 0.9f, 0.8f), Parkerised())
      .Add(Peg({0, line + 1.8f, turret.z}, {0, line + 2.7f, turret.z}, 0.8f), Parkerised());
  Dot(gun, {0, line, z + 3}, 0.06f, dotHex);
  AimThrough(gun, z, line, 17);
}

void HoloSight(Gun& gun, Vec2 base, const Paint& paint, int dotHex) {
  // The line lies halfway up the window: for a base at 0 the sill is at 1.4, the line at 3 and the
  // top at 4.6.
  const float z = base.x, sill = base.y + 1.4f, line = sill + 1.6f, top = sill + 3.2f;
  const Outline cheek = {{z - 0.6f, base.y}, {z + 4.2f, base.y}, {z + 3.2f, top}, {z + 0.6f, top}};
  Mount(gun, {z - 2, z + 7.5f}, {base.y, sill}, Polymer());
  gun.Pair(Plate(cheek, 0.2f, 0.1f).At(kRight * -2.1f), paint)
      .Add(Bar({z + 0.5f, z + 3.3f}, {top - 0.1f, top + 0.3f}, 2.2f, 0.12f), paint)
      .Add(Bar({z - 0.5f, z + 4}, {base.y, sill - 0.1f}, 2, 0), paint)
      .Emboss(Block({0.6f, base.y + 0.6f, z - 2}, {0.35f, 0.25f, 0.3f}, 0.1f).Mirrored(), 0.1f, Parkerised());
  Screws(gun, {{z + 0.7f, base.y + 0.9f}, {z + 3, base.y + 0.9f}});
  gun.Glow(Hoop({z + 2, z + 2.01f}, line, {0.42f, 0.46f}), dotHex);
  Dot(gun, {0, line, z + 2}, 0.05f, dotHex);
  AimThrough(gun, z, line, 17);
}

void Scope(Gun& gun, const ScopeSize& size, const Paint& paint, const Paint& mounts) {
  constexpr float kWindow = 1.9f, kTube = 1.45f;
  // The names bind by position, so they must follow the order of ScopeSize's fields. Swapping two
  // floats there would still compile.
  const auto [z, base, line, length, bell, reticleHex] = size;
  // Places along the scope are shares of its length, so its parts move with it: for a length of
  // 26, a share of 0.5 is 13 ahead of `z`.
  const auto at = [&](float share) { return z + length * share; };
  const Vec3 center(0, line, z + 0.5f), saddle(0, line, at(0.48f));
  // The eyepiece's ring and the reticle go into a group of their own, apart from the tube.
  gun.On(Gun::kEyepiece).Add(Hoop({z, z + 0.6f}, line, {kWindow, 2.35f}, 32), Plain(0x26272b));
  // Each wire is fine near the middle and thicker from 0.95 outwards. The gap of 0.09 leaves room
  // for the dot.
  CrossHairs(gun, center, {0.09f, kWindow}, 0.007f, 0x0b0b0c);
  CrossHairs(gun, center, {0.95f, kWindow}, 0.022f, 0x0b0b0c);
  // Marks below the dot that widen as they go down: the half-widths are 0.07, 0.1 and 0.13.
  for (const float drop : {0.25f, 0.5f, 0.75f}) {
    gun.Glow(Bar({0, 0.01f}, {-drop - 0.006f, -drop + 0.006f}, 0.04f + drop * 0.12f, 0).At(center),
             reticleHex);
  }
  Dot(gun, center, 0.022f, reticleHex);

  // The tube starts 0.02 inside the eyepiece's ring, which ends at `z` + 0.6, so no gap shows
  // between the two groups.
  const Outline profile = {{z + 0.58f, 2.1},   {at(0.2f), 2.1},   {at(0.28f), kTube},
                           {at(0.68f), kTube}, {at(0.84f), bell}, {at(1), bell}};
  const Paint knurled = mounts.Striped(0x101010, kForward * 0.3f, 0.35f, 0.6f);
  gun.On(Gun::kScope)
      .Add(Lathe(line, profile, 16), paint)
      .Stain(Rod(center - kForward, center + kForward * 0.3f, 2), Lens())
      .Stain(Limb(center + Vec3(-0.8f, 1, 0), 0.2f, center + Vec3(0.8f, 1, 0), 0.2f), Neon(0x8fc8e8), 0.3f)
      .Engrave(Rod({0, line, at(1) - 0.2f}, {0, line, at(1) + 1}, bell - 0.3f), 0.2f, Lens())
      .Emboss(
          Rod({0, line, at(0.1f)}, {0, line, at(0.19f)}, 3).Within(Block({0, line, at(0.15f)}, {3, 3, 3})),
          0.08f, knurled)
      .Stain(Across({at(0.92f), at(0.92f) + 0.3f}, {line - 4, line + 4}), Brass())
      .Add(Peg(saddle, saddle + kUp * 3.f, 1.15f, 10), knurled)
      .Pair(Peg(saddle, saddle - kRight * 2.8f, 1.1f, 10), knurled);
  // Both rings must lie on the narrow part of the tube, between the shares 0.28 and 0.68. As they
  // are 0.7 wide to either side whatever the length, that holds from a length of 14 upwards.
  for (const float ring : {at(0.34f), at(0.63f)}) {
    gun.Add(Tube({ring - 0.7f, ring + 0.7f}, line, kTube + 0.35f), mounts);
    Mount(gun, {ring - 0.7f, ring + 0.7f}, {base, line - 0.6f}, mounts);
  }
  // Whatever is added next goes to the current group, so without this the fittings that follow
  // would land in the scope's.
  gun.On(Gun::kBody);
  gun.scoped = true;
  AimThrough(gun, z, line, 5.8f);
}

}  // namespace forge::guns
