/*
 * Assembles three rifle models from shared steps and hands each back as a finished Gun. Each
 * starts with BoltAction, which makes the receiver with its small parts. Two of them then pass
 * that gun to Chassis, which adds the body, the butt and their fittings in place, while the third
 * is given its own wooden furniture. Barrel, scope and ornaments follow, placed by hand in the
 * same coordinates: in most pairs the first number runs along the barrel and the second is the
 * height. Nothing computes where parts meet, so a number moved in one place has to be matched in
 * those that touch it.
 */
#include "forge/guns/Arsenal.h"
#include "forge/guns/Fittings.h"

namespace forge::guns {
namespace {

// The height that trigger, magazine, grip and stock share. Outlines and the magazine's well are
// offset from it, so a change here moves them together.
constexpr float kUnderside = -4.2f;

/// A round receiver with its bolt and trigger, and a short magazine.
Gun BoltAction(const Paint& metal, const Paint& bolt, float magazineLength) {
  Gun gun;
  // The receiver ends at 19 with a radius of 1.2. The barrels start at 18, inside it, and are at
  // most 1.15 thick, so the joint shows no gap.
  gun.Add(Lathe(0, {{-2, 1.6}, {16, 1.6}, {19, 1.2}}), metal)
      .Engrave(Across({4, 12}, {0.1f, 1.2f}, 0.4f), 0.2f, Steel());
  Bolt(gun, -7, bolt);
  Trigger(gun, kUnderside, Blued());
  Magazine(
      gun,
      {.well = {8, kUnderside + 0.5f}, .length = magazineLength, .depth = 8, .halfWidth = 1.3f, .curve = 0},
      Blued());
  gun.hip.position += Vec3(0.5f, 0.6f, 1);
  return gun;
}

/// A marksman's chassis with a hole for the thumb and a cheek piece.
void Chassis(Gun& gun, float end, const Paint& paint, const Paint& trim) {
  // Only the three points at the nose follow `end`, so it must stay above 17 or `end - 3` falls
  // behind the fixed point at 14.
  const Outline body = {{-9, -0.6},
                        {end, -0.2},
                        {end, -2.6},
                        {end - 3, -3.8},
                        {14, kUnderside - 0.4f},
                        {3.4, kUnderside - 1.4f},
                        {3.2, kUnderside},
                        {-9, kUnderside}};
  // The thumb hole is not cut out: it is a bay in this outline, open to the front, from -3.8 down
  // to -11.6. The front edge at -8 reaches one unit into the body, which begins at -9.
  const Outline butt = {{-8, -0.8},  {-35, -0.8},   {-35, -12},  {-29, -12},  {-26, -9.4},
                        {-20, -9.4}, {-15, -13.4},  {-7, -13.4}, {-7, -11.6}, {-13, -11},
                        {-16, -7},   {-14.5, -4.2}, {-8, -3.8}};
  gun.Add(Plate(body, 2.3f, 0.7f), paint)
      .Add(Plate(butt, 1.8f, 0.7f), paint)
      .Add(Bar({-31, -17}, {-1, 1.6f}, 1.9f, 0.9f), trim);
  // The count grows with the chassis, one vent for each 4.8 units past 22: 38 gives 16 / 4.8, cut
  // to 3, and 44 gives 4.
  Vents(gun, {21, 24.5f}, {-2, -1.2f}, 4.8f, static_cast<int>((end - 22) / 4.8f));
  Screws(gun, {{-6, -2.4f}, {1, -2.4f}, {15, -2.4f}, {18, -2.4f}, {-21, -4}, {-31, -4}, {-31, -9}});
  Panel(gun, {4, 12.5f}, {-3.8f, -1.6f}, paint);
  Stamp(gun, {4.8f, 12}, -3);
  Grip(gun, kUnderside, paint);
  // Sits on the rear edge of the butt outline, also at -35, and overlaps its height a little at
  // both ends. Move the two together.
  ButtPad(gun, -35, {-12.2f, -0.5f});
  Rail(gun, {-1.5f, 16}, 1.5f, trim);
  Cradle(gun, {23, -4.3f});
}

}  // namespace

Gun LongWatch() {
  const Paint woodland = Polymer(0x66704c).Patched(0x39422b, 6, 0.42f).Patched(0x93855c, 5, 0.3f);
  Gun gun = BoltAction(Blued(), Steel(), 5);
  Chassis(gun, 38, woodland, Polymer());
  Barrel(gun, {18, 68}, 1.1f, Blued());
  MuzzleBrake(gun, Parkerised());
  Bipod(gun, {52, -2.4f});
  // The base at 2.35 clears the rail, which Chassis lays at 1.5. Without a chassis there is no
  // rail, and Kar98 starts its scope at 1.5.
  Scope(gun, {.z = -9, .base = 2.35f, .line = 5.6f, .length = 32, .bell = 2.8f}, Polymer(), Parkerised());
  return gun;
}

Gun Kar98() {
  const Paint wood = Timber(0x8f5c30, 0x4d2b12);
  const Outline foreEnd = {{-6, -0.4}, {58, -0.1}, {58, -2}, {34, -3}, {14, kUnderside}, {-6, kUnderside}};
  Gun gun = BoltAction(Blued(), Steel(), 2.2f);
  // The steel bands hide the ends of the wood: the one from 43 to 44.8 covers the upper piece's
  // end at 44, the one from 55.5 to 59 the fore-end's at 58.
  gun.Add(Plate(foreEnd, 2.05f, 0.95f), wood)
      .Add(Tube({26, 44}, 0.2f, 1.55f), wood)
      .Add(Bar({43, 44.8f}, {-2.9f, 1.9f}, 2.15f, 1), Steel())
      .Add(Bar({55.5f, 59}, {-2.3f, 1.3f}, 2.1f, 1), Steel())
      .Add(Plate({{19, 0.8}, {26, 0.8}, {26, 2}, {19, 2.5}}, 0.8f, 0.1f), Parkerised())
      .Add(Tube({58, 68}, -1.5f, 0.3f, 6), Steel());
  Screws(gun, {{14, -2.2f}, {2, -2.4f}});
  // Takes the heights of the fore-end's rear edge and starts half a unit inside it, so that the
  // two pieces of wood run on as one.
  SportingStock(gun, -5.5f, {kUnderside, -0.4f}, wood);
  gun.Emboss(Spot({-25, -6.5f}, 1.2f), 0.1f, Steel()).Engrave(Spot({-25, -6.5f}, 0.4f), 0.2f, Soot());
  Barrel(gun, {18, 72}, 0.85f, Blued());
  FrontPost(gun, {69.5f, 0.4f}, 2.6f, Blued());
  Scope(gun, {.z = -8, .base = 1.5f, .line = 5, .length = 25, .bell = 1.9f}, Blued(), Brass());
  Cradle(gun, {24, -3.6f});
  gun.kick = 2.6f;
  return gun;
}

Gun Reaper() {
  // One colour for the glowing strips, the eyes, the scope's rings and the reticle, so that they
  // change together.
  constexpr int kGhost = 0x8dff4a;
  const Paint night = Enamel(0x2a2238).Patched(0x56308a, 5, 0.4f, 0.85f).Worn(0.8f, 0xb58cff);
  const Paint bone = Mottled(0xd8cfb4, 0xa89c7c, 1.5f).Worn(0.5f, 0xfff8e0);
  const Outline scythe = {{41, -2}, {47, -1.2}, {58, -1.8}, {68, -4.6}, {74, -9},  {66, -6.2},
                          {57, -5}, {52, -5.2}, {50, -4},   {48, -5.4}, {43, -5.8}};
  Gun gun = BoltAction(Enamel(0x2a2238), Gold(), 7);
  Chassis(gun, 44, night, bone);
  // The glowing bars below are slightly wider than what they lie in, 1.54 against 1.5 here and
  // 2.33 against the chassis's 2.3. At equal width they would not stand out from its sides.
  gun.Add(Plate(scythe, 0.25f, 0.2f), Steel()).Add(Bar({18, 56}, {-1.2f, 1.5f}, 1.5f, 0.7f), night);
  // A rib cage round the barrel, with a light inside.
  gun.Pair(Wire({{-0.3f, 1.6f, 21}, {-2, 1.1f, 20.3f}, {-2.7f, -0.8f, 19}, {-2.2f, -2.8f, 18.2f}}, 0.36f, 5)
               .Repeated(kForward * 4.4f, 6),
           bone)
      .Glow(Bar({19, 55}, {0.15f, 0.55f}, 1.54f, 0), kGhost)
      .Glow(Bar({-7, 3}, {-3.35f, -3.1f}, 2.33f, 0), kGhost)
      .Glow(Tube({58, 58.6f}, 0, 1.25f, 10).Repeated(kForward * 2.f, 5), kGhost);
  // The jaw reaches up to -5 and the round head down to -6.5, so they merge into one shape.
  const Shape skull = Spot({-25.5f, -4.2f}, 2.3f).With(Across({-26.8f, -24.2f}, {-7.6f, -5}, 0.4f));
  // The eyes lie at -26.5 and, one repeat of 2 further on, at -24.5: evenly about the head's
  // centre at -25.5.
  gun.Emboss(skull, 0.2f, bone)
      .Engrave(Spot({-26.5f, -4.6f}, 0.65f).Repeated(kForward * 2.f, 2), 0.15f, Neon(kGhost));
  Serrations(gun, {-26.3f, -24.6f}, {-7.6f, -6.4f}, 0.7f, bone);
  Barrel(gun, {18, 70}, 1.15f, Blued());
  MuzzleBrake(gun, Gold());
  Scope(gun, {.z = -9, .base = 2.35f, .line = 5.9f, .length = 34, .bell = 3.1f, .reticleHex = kGhost}, night,
        Gold());
  // The rings are centred on 5.9, the scope's `line`, and have to move with it.
  gun.On(Gun::kScope)
      .Stain(Rod({0, 5.9f, 20}, {0, 5.9f, 20.6f}, 4).Repeated(kForward * 3.2f, 2), Neon(kGhost));
  gun.flashSize = 1.8f;
  return gun;
}

}  // namespace forge::guns
