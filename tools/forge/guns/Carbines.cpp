/*
 * Builds five guns on two shared bodies: CarbineBody() carries three of them and Kalashnikov() the
 * two AKs. Each gun then adds its own barrel end, sights and glowing parts. Outlines and spans
 * give z first, growing towards the muzzle, and then y, growing upwards. Order matters, because
 * engraving, embossing and stains show only on pieces already added to the group.
 */
#include "forge/guns/Arsenal.h"
#include "forge/guns/Fittings.h"

namespace forge::guns {
namespace {

/// The top of a carbine's receiver, under its rail.
constexpr float kFlatTop = 2.2f;
// Sights and scopes on a carbine's rail take this as their base, so they follow if the receiver's
// top is moved.
constexpr float kRailTop = kFlatTop + kRailHeight;

/// The receiver, grip and magazine that the three carbines share.
Gun CarbineBody(const Paint& metal, const Paint& furniture, const Paint& magazine) {
  // The outline, grip and trigger all use this height, so they stay joined when it changes.
  constexpr float kUnderside = -4.6f;
  const Outline lower = {{-9.5, 1.4},      {-7.6, -1},   {11.4, -1},  {11.4, -2.6},
                         {10.9, -3.2},     {10.9, -6.6}, {3.3, -7.8}, {3.3, kUnderside},
                         {-7, kUnderside}, {-8, -2.6},   {-9.5, -1.7}};
  Gun gun;
  // The groove from y -1.2 to -1.08 runs along the lower edge of the upper bar and reads as the
  // seam between the two halves.
  gun.Add(Plate(lower, 1.4f, 0.25f), metal)
      .Add(Bar({-8, 12}, {-1.2f, kFlatTop}, 1.55f, 0.7f), metal)
      .Emboss(Across({{3.3, -6.9}, {11, -5.7}, {11, -6.8}, {3.3, -8}}), 0.15f, metal)
      .Engrave(Across({-7.6f, 11.6f}, {-1.2f, -1.08f}), 0.06f, Soot());
  Panel(gun, {4.6f, 9.8f}, {-5.2f, -2.4f}, metal);
  Stamp(gun, {5.1f, 9.4f}, -3.5f);
  Stamp(gun, {5.1f, 8.2f}, -4.5f);
  Screws(gun, {{-6.6f, -2}, {10.3f, -1.9f}, {-0.8f, -3.5f}, {1.4f, -2.9f}});
  Selector(gun, {-4.4f, -3.2f}, 1.4f);
  // These come after the panel, stamps and screws, and so stay free of those marks.
  gun.Add(Plate({{2.3, -3}, {3, -3}, {3.3, -0.2}, {2, -0.2}}, 1.8f, 0.1f), Blued())
      .Add(Bar({-10, -8.6f}, {1.45f, 2.15f}, 2.3f, 0.15f), Blued())
      .Add(Bar({-9, -7.5f}, {1.4f, 2.1f}, 0.7f, 0), Blued());
  Carrier(gun, {4.4f, 10.6f}, 0.35f, {-2.9f, 0.8f, -0.5f});
  Grip(gun, kUnderside, furniture);
  Trigger(gun, kUnderside, metal);
  Magazine(gun, {.well = {7.1, -6}, .length = 14}, magazine);
  return gun;
}

/// A long eight-sided handguard with a rail on top.
void Handguard(Gun& gun, float end, const Paint& paint) {
  // Whole slots only: an end of 42 gives 28 / 4.2, cut to 6, and an end of 36 gives 5. The upper
  // row has half the pitch and twice the count, so both rows cover the same stretch.
  const int slots = static_cast<int>((end - 14) / 4.2f);
  // The top is level with the receiver's, so that one rail can run over both.
  gun.Add(Plate({{12, -2.5}, {end - 2, -2.5}, {end, 0}, {end, kFlatTop}, {12, kFlatTop}}, 2.1f, 0.74f),
          paint);
  Vents(gun, {14.4f, 17.5f}, {-0.55f, 0.25f}, 4.2f, slots);
  Vents(gun, {14.4f, 15.9f}, {1.2f, 1.8f}, 2.1f, 2 * slots);
  Screws(gun, {{13.1f, -1.2f}, {13.1f, 0.7f}});
  Cradle(gun, {24, -2.5f});
}

/// The stamped receiver, gas tube and sights of both AKs.
Gun Kalashnikov(const Paint& metal, const Paint& cover, const Paint& wood, const Paint& magazine) {
  // Both sights take kLine as their height, which keeps notch and post in line.
  constexpr float kUnderside = -3.8f, kLine = 4.7f;
  Gun gun;
  gun.travel = 6;
  // The cover starts at y -0.6, a full unit below the receiver's top, so no gap shows between
  // them. It is also slightly narrower, 1.6 against 1.7.
  gun.Add(Plate({{-11, 0.4}, {15, 0.4}, {15, -3}, {4, kUnderside}, {-11, kUnderside}}, 1.7f), metal)
      .Add(Plate({{-10.8, -0.6}, {13, -0.6}, {13, 2.9}, {-7.4, 2.9}, {-9.8, 1.9}}, 1.6f, 1.2f), cover)
      .Emboss(Across({-5.5f, -4.9f}, {0.6f, 4}).Repeated(kForward * 3.2f, 3), 0.14f, cover)
      .Add(Bar({-11.2f, -9.6f}, {0.5f, 1.4f}, 0.5f, 0.1f), Chequered(Parkerised()))
      .Add(Plate({{12.6, -1}, {19, -1}, {19, 3.7}, {16, 3.7}, {12.6, 3}}, 1.35f), metal)
      .Add(Plate({{11.5, 3.4}, {18.4, 3.4}, {18.4, 3.9}, {11.5, 4.15}}, 0.7f, 0), Parkerised());
  Panel(gun, {5.5f, 10}, {-2.3f, -1}, metal);
  Stamp(gun, {-6, 0}, -2.9f);
  // At 2 against the receiver's 1.7, this lever stands out from the side. The panel after it falls
  // on the lever, and so takes the lever's paint.
  gun.Add(Plate({{-7, -1.9}, {-1.5, -1.9}, {3.6, -1.3}, {4.4, -0.2}, {3.4, -0.2}, {-7, -0.6}}, 2, 0.15f),
          Parkerised());
  Panel(gun, {-4.6f, 1.4f}, {-1.35f, -0.85f}, Parkerised());
  Screws(gun, {{-9.4f, -0.9f},
               {-8.2f, -2.6f},
               {-5.9f, -1.25f},
               {1.6f, -2.6f},
               {12.2f, -0.8f},
               {13.7f, -1.9f},
               {15, 2}});
  Carrier(gun, {5, 12}, 1.3f, {-3.2f, 0.7f, 10.5f});
  // The metal band from z 32 to 33.6 hides the joint where the wooden tube ends at 32 and the
  // metal one starts at 33. The stock begins at -10.5, inside the receiver, which reaches back to
  // -11.
  gun.Add(Plate({{15, 0.9}, {33, 0.9}, {33, -2.3}, {20, -2.7}, {17, -3.6}, {15, -3.2}}, 2.15f, 1), wood)
      .Add(Tube({19, 32}, 2.2f, 1.5f), wood)
      .Add(Bar({32, 33.6f}, {-2.4f, 3.6f}, 1.75f, 0.7f), metal)
      .Add(Tube({33, 42}, 2.2f, 0.85f, 8), metal)
      .Add(Plate({{41, -1.2}, {45, -1.2}, {45, 1}, {42.6, 3.2}, {41, 3.2}}, 1), metal)
      .Add(Tube({33, 54}, -1.5f, 0.28f, 6), Steel())
      .Add(Plate({{-10.5, 0.1},
                  {-16, -1},
                  {-19, -0.4},
                  {-34, -1.4},
                  {-34, -11.5},
                  {-15, -4.8},
                  {-10.5, kUnderside}},
                 1.8f, 0.9f),
           wood)
      .Add(Bar({-34.7f, -33.8f}, {-11.6f, -1.3f}, 1.8f, 0.3f), metal);
  Vents(gun, {22, 24.6f}, {0.75f, 1.3f}, 4.4f, 2);
  Grip(gun, kUnderside, wood);
  Trigger(gun, kUnderside, metal);
  Magazine(gun,
           {.well = {7.6, -3.2}, .length = 19, .depth = 6.2f, .halfWidth = 1.25f, .rake = 5, .curve = 46},
           magazine);
  Barrel(gun, {30, 56}, 0.85f, metal);
  NotchSight(gun, {10.6f, 4}, kLine, Blued());
  FrontPost(gun, {53, 0}, kLine, metal);
  Cradle(gun, {25, -2.6f});
  gun.eyeRelief = 31;
  // Shifts the pose that the gun already has, while the values around it are replaced outright.
  gun.hip.position += Vec3(-0.5f, 1.2f, -2);
  gun.kick = 1.4f;
  gun.flashSize = 1.15f;
  return gun;
}

}  // namespace

Gun PatrolRifle() {
  constexpr float kLine = 5.6f;
  Gun gun = CarbineBody(Parkerised(), Polymer(), Enamel(0x6f7478));
  Rail(gun, {-7.4f, 11.8f}, kFlatTop, Blued());
  // The collar spans z 11.8 to 14.2, covering the joint between the receiver, which ends at 12,
  // and the handguard, which starts at 14.
  gun.Add(Lathe(0, {{11.8, 2}, {12.2, 2.7}, {13.4, 2.7}, {14.2, 2.3}}), Blued())
      .Add(Lathe(0, {{14, 2.5}, {16, 2.7}, {31, 2.35}, {31.8, 1.9}}), Polymer(kOlive));
  Serrations(gun, {15.5f, 30.5f}, {-3, 1.2f}, 1.3f, Polymer(kOlive));
  // Seven slots at a pitch of 2.2 end at 17.5 + 6 * 2.2 = 30.7, just short of the handguard's
  // taper at 31.
  Vents(gun, {16.5f, 17.5f}, {1.65f, 2.2f}, 2.2f, 7);
  Barrel(gun, {30, 46}, 0.85f, Blued());
  FlashHider(gun, Parkerised());
  SlidingStock(gun, -9.5f, Polymer(kOlive));
  PeepSight(gun, {-5.4f, kRailTop}, kLine, Blued());
  FrontPost(gun, {35, 0}, kLine, Blued());
  Cradle(gun, {23, -2.6f});
  return gun;
}

Gun AR15() {
  Gun gun = CarbineBody(Blued(), Polymer(kTan), Polymer(kTan));
  Handguard(gun, 42, Enamel(kTan));
  Rail(gun, {-7.4f, 41}, kFlatTop, Blued());
  // The barrel starts 2 units inside the handguard, which ends at 42, so no gap shows at its
  // mouth.
  Barrel(gun, {40, 51}, 0.9f, Steel());
  MuzzleBrake(gun, Blued());
  SlidingStock(gun, -9.5f, Polymer(kTan));
  Scope(gun, {.z = -9, .base = kRailTop, .line = 6.2f, .length = 22, .bell = 2}, Polymer(), Enamel(kTan));
  return gun;
}

Gun Tempest() {
  constexpr int kStorm = 0x35e0ff, kNavy = 0x1d3f86;
  const Paint armour = Enamel(0xd9e0e6).Patched(0x9fb4c8, 4, 0.3f, 0.8f);
  Gun gun = CarbineBody(Enamel(kNavy), Polymer(0x20242e), armour);
  Handguard(gun, 36, armour);
  const Outline lightning = {{13, -1.9}, {21, -0.9}, {20.4, -1.5}, {33, -1.1}, {23, -2.3}, {23.4, -1.8}};
  // Stained before the rail and barrel are added, so the lightning marks neither.
  gun.Stain(Across(lightning), Enamel(kNavy));
  Rail(gun, {-7.4f, 35}, kFlatTop, Polymer(0x20242e));
  // The five strips share the pitch of the handguard's slots and lie within them. An end of 36
  // gives five slots; if it changes, this count must follow.
  for (const float x : {-2.08f, 2.08f}) {
    gun.Glow(Bar({14.7f, 17.2f}, {-0.35f, 0.05f}, 0.06f, 0).Repeated(kForward * 4.2f, 5).At(kRight * x),
             kStorm);
  }
  // Slightly wider than the receiver's 1.55, or the strip would be hidden inside it.
  gun.Glow(Bar({-7, 1.6f}, {-0.55f, -0.3f}, 1.6f, 0), kStorm);
  Barrel(gun, {34, 39}, 0.9f, Steel());
  Suppressor(gun, 17, Enamel(kNavy));
  gun.Glow(Tube({43, 43.5f}, 0, 1.9f).Repeated(kForward * 2.6f, 4), kStorm);
  Torch(gun, {-3.2f, 1, 40}, armour);
  SlidingStock(gun, -9.5f, armour);
  HoloSight(gun, {-2, kRailTop}, armour, kStorm);
  Foregrip(gun, {25, -2.5f}, Polymer(0x20242e));
  gun.flashSize = 1.1f;
  gun.spread = 0.7f;
  return gun;
}

Gun AK47() {
  Gun gun = Kalashnikov(Blued(), Blued(), Timber(0x8f522b, 0x4d2511),
                        Polymer(0x80401f).Patched(0x542612, 1.2f, 0.4f, 0.6f));
  gun.Add(Plate({{55.6, -1.1}, {59.5, -1.1}, {57.6, 1.1}, {55.6, 1.1}}, 1.05f, 0.5f), Parkerised());
  // The slanted tip reaches z 59.5, past the barrel's end at 56, so the muzzle is moved out with
  // it.
  gun.muzzle.z = 59;
  return gun;
}

Gun Dragon() {
  constexpr int kEmber = 0xff7a1a;
  const Paint scales = Scaly(0xa8221a, 0x3d0806, 1.15f).Worn(0.4f, 0xffc45a).Shiny(0.18f);
  // The brown starts where the wave passes 0.55 and is full, at 0.8, from 0.85 on. The inner sine
  // bends the lines, so they wind instead of running straight.
  const Paint chased = Gold().Over(0x7a4a0c, [](Vec3 p) {
    return 0.8f * Ramp(0.55f, 0.85f, std::sin(p.z * 2.6f + 2.5f * std::sin(p.y * 2.2f + p.z * 0.7f)));
  });
  Gun gun = Kalashnikov(Gold(), chased, scales, scales);
  // The muzzle is the beast's head, and its spines run back along both sides.
  const Outline head = {{51, -1.8}, {56, -2.6},  {63, -2.9}, {62.6, -1.7}, {58.5, -0.6}, {58.5, 0.3},
                        {64, 0.8},  {63.6, 2.2}, {58, 2.3},  {55.5, 3.1},  {51, 1.8}};
  // Modelled at the origin, so that the row can be repeated along z and tilted before it is moved
  // into place. Pair() then supplies the right side.
  const Piece spine = Plate({{0, 0}, {3, 0}, {-1.6, 2.2}}, 0.18f, 0);
  // The head starts at z 51 and encloses the barrel's end at 56. The teeth stand at z 60, 61.3 and
  // 62.6. The glowing eyes are 1.76 wide against the head's 1.7, and the strip 1.74 against the
  // receiver's 1.7, so that both show at the surface.
  gun.Add(Plate(head, 1.7f, 0.45f), scales)
      .Add(Plate({{0, 0}, {0.9, 0}, {0.5, -1.3}}, 1.3f, 0).At({0, 0.6f, 60}).Repeated(kForward * 1.3f, 3),
           Enamel(kWhite))
      .Pair(Wire({{-1, 2, 56}, {-2.2f, 3.4f, 52}, {-3, 3.6f, 48.5f}}, 0.38f), Gold())
      .Pair(spine.Repeated(kForward * 3.4f, 4).Turned({0, 0, 42}).At({-0.9f, 3, 19.5f}), Gold())
      .Add(Plate({{36, -1.6}, {52, -1.6}, {58, -3.6}, {50, -5.2}, {46, -3.6}, {44, -4.8}, {39, -3.4}}, 0.2f,
                 0),
           Steel())
      .Glow(Plate({{56, 1.3}, {57.8, 1.2}, {56, 2}}, 1.76f, 0), kEmber)
      .Glow(Bar({-8.5f, 3.5f}, {-0.25f, 0}, 1.74f, 0), kEmber)
      .Glow(Tube({34.5f, 35.1f}, 2.2f, 0.95f, 8).Repeated(kForward * 1.6f, 4), kEmber);
  // Places the muzzle in the open mouth, between its back at z 58.5 and the tip of the upper jaw
  // at 64.
  gun.muzzle.z = 62;
  // Replaces the 1.15 that Kalashnikov() has set, so it must follow that call.
  gun.flashSize = 1.4f;
  return gun;
}

}  // namespace forge::guns
