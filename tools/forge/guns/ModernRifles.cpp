/*
 * Builds six modern rifles from side outlines, painted shapes and shared fittings. PolymerLower
 * adds the housing, grip and trigger under three kinds of receiver; G36Body makes the whole common
 * body of two rifles, which then add their own barrel, sights and holds; Bullpup gives two others
 * their rear magazine and moves them forward. Each function fills a Gun and adjusts its pose by
 * differences, so those changes add up with what the helpers have done.
 */
#include "forge/guns/Arsenal.h"
#include "forge/guns/Fittings.h"

namespace forge::guns {
namespace {

/// A moulded trigger housing with a magazine well, below a receiver that ends at y = -1.5.
void PolymerLower(Gun& gun, const Paint& paint, const Paint& grip) {
  constexpr float kUnderside = -4.8f;
  // The top edge, at -1.2, overlaps a receiver that ends at -1.5, so no gap shows. The part
  // reaching down to -7.4 between z = 3.3 and 11.2 is the magazine well; callers add the magazine
  // themselves, at z = 7.2, its middle.
  const Outline side = {{-10.5, -1.2}, {12.5, -1.2},      {12, -3.4},       {11.2, -6.4},
                        {3.3, -7.4},   {3.3, kUnderside}, {-8, kUnderside}, {-10.5, -3.2}};
  gun.Add(Plate(side, 1.6f, 0.35f), paint);
  Panel(gun, {4.8f, 10.2f}, {-5.4f, -2.6f}, paint);
  Stamp(gun, {5.3f, 9.8f}, -3.9f);
  Screws(gun, {{-8.8f, -2.5f}, {11.2f, -2.2f}, {1.4f, -3.4f}});
  Selector(gun, {-4.4f, -3.3f}, 1.6f);
  Grip(gun, kUnderside, grip);
  Trigger(gun, kUnderside, paint);
}

/// Smoked plastic, through which the cartridges show.
Paint Translucent() {
  return Polymer(0x574d3a).Striped(0xb08a3c, {0, 0.9f, -0.15f}, 0.5f, 0.55f).Shiny(0.2f);
}

/// The slab-sided body of both G36s, whose handguard ends at `end`.
Gun G36Body(float end, const Paint& body, const Paint& furniture) {
  Gun gun;
  gun.Add(Plate({{-11, -1.6}, {14, -1.6}, {14, 3}, {-9.5, 3}, {-11, 2}}, 1.9f, 0.7f), body)
      .Add(Plate({{13.6, -3.8}, {end - 1, -2.6}, {end, -1}, {end, 2.9}, {13.6, 3.1}}, 2.25f, 1), furniture)
      .Emboss(Across({-9, 2}, {-0.7f, -0.3f}), 0.12f, body);
  // The number of vents follows the length, rounded down: 39 gives 23 / 3.4 = 6 and 30 gives 14 /
  // 3.4 = 4. The last one then ends at 35.4 or 28.6, short of the handguard's end. The panel below
  // needs `end` to be over 19.
  Vents(gun, {16, 18.4f}, {0.9f, 1.9f}, 3.4f, static_cast<int>((end - 16) / 3.4f));
  Panel(gun, {16, end - 3}, {-1.5f, -0.3f}, furniture);
  Stamp(gun, {-8, -1}, 0.6f);
  Screws(gun, {{14.8f, -1.8f}, {-9.6f, 0.4f}});
  Carrier(gun, {4, 10.5f}, 0.7f, {-3.2f, 2.1f, 12.5f});
  PolymerLower(gun, body, furniture);
  Magazine(gun, {.well = {7.2, -6}, .length = 14, .halfWidth = 1.35f, .curve = 22}, Translucent());
  FoldingStock(gun, -11, furniture);
  return gun;
}

/// With its magazine far back, a bullpup is held further out.
void Bullpup(Gun& gun, const Paint& magazine) {
  // The well is fixed, so a body that uses this needs its own magazine housing round z = -18, as
  // both outlines have: -24 to -13 and -23 to -13.5. The top of the magazine, at -5.5, is hidden
  // inside them.
  Magazine(gun, {.well = {-18, -5.5}, .length = 14}, magazine);
  gun.hip.position += Vec3(0.5f, 0, 6);
}

}  // namespace

Gun Scar() {
  // The top of the receiver, on which the rail lies; the sight is placed a further kRailHeight up,
  // so all three move together.
  constexpr float kTop = 3;
  const Paint upper = Enamel(0xa88a52), lower = Polymer(0x8d7655);
  Gun gun;
  gun.travel = 6;
  gun.Add(Plate({{-11, -1.5}, {15, -1.5}, {17, -2.4}, {33, -2.4}, {35, 0.6}, {35, kTop}, {-11, kTop}}, 1.9f,
                0.6f),
          upper);
  Vents(gun, {21, 23.2f}, {1.3f, 2}, 3.2f, 4);
  Panel(gun, {-8.5f, 1.5f}, {0.9f, 2}, upper);
  Stamp(gun, {-6, 1}, -0.6f, 0x3b2f1a);
  Screws(gun, {{-9.6f, 1.6f}, {-9.6f, -0.4f}, {-7.6f, -0.4f}, {13, -0.4f}, {15.5f, -0.4f}, {18.6f, -1.2f}},
         Blued());
  Carrier(gun, {4, 10.4f}, 0.2f, {-3.6f, 1.6f, 17});
  Rail(gun, {-10, 34}, kTop, upper);
  SideRails(gun, {22, 33}, -0.5f, 1.85f, Blued());
  PolymerLower(gun, lower, Polymer());
  // No curve, for a straight magazine, unlike the curved ones of the other rifles that use
  // PolymerLower. Fields that are not named keep their defaults.
  Magazine(gun, {.well = {7.2, -6}, .length = 12, .depth = 6.8f, .halfWidth = 1.3f, .curve = 0},
           Enamel(0x7f6a45));
  const Outline boot = {{-11, 2.6},  {-17, 2.6},  {-19, 3.4},  {-33, 3.4},
                        {-33, -9.5}, {-29, -9.5}, {-25, -4.4}, {-11, -3.2}};
  gun.Add(Plate(boot, 1.9f, 0.8f), lower)
      .Emboss(Across({{-18, 3.6}, {-18, 1}, {-30, 0}, {-30, 3.6}}), 0.2f, Polymer());
  ButtPad(gun, -33, {-9.7f, 3.5f});
  Barrel(gun, {34, 48}, 0.9f, Blued());
  FlashHider(gun, Parkerised());
  HoloSight(gun, {-1, kTop + kRailHeight}, Polymer());
  Foregrip(gun, {24, -2.4f}, Polymer());
  gun.hip.position.y -= 0.6f;
  gun.kick = 1.3f;
  return gun;
}

Gun F2000() {
  constexpr float kUnderside = -4.6f, kTop = 4.4f;
  const Paint shell = Polymer(0x5a6653).Patched(0x3c473a, 5, 0.4f).Patched(0x80866c, 4, 0.25f),
              dark = Polymer(0x2d3330);
  const Outline body = {{-33, -10},        {-33, 2.6}, {-26, 3.4}, {-12, 3.4}, {-8, kTop},
                        {14, kTop},        {24, 2.6},  {27, 0.6},  {26, -2.4}, {6, kUnderside},
                        {-11, kUnderside}, {-13, -7},  {-24, -7},  {-28, -10}};
  Gun gun;
  // The long engraved outline is a seam 0.15 wide: its points run forward along the lower edge and
  // come back along the upper one. It starts at -34, behind the body's end at -33, so that the
  // line does not stop short of the edge.
  gun.Add(Plate(body, 2.7f, 1.6f), shell)
      .Engrave(Across({{-34, -0.9},
                       {-10, -0.9},
                       {-6, -2},
                       {27, -1},
                       {27, -0.85},
                       {-6, -1.85},
                       {-10, -0.75},
                       {-34, -0.75}}),
               0.12f, Soot())
      .Emboss(Across({-29, -13}, {0.4f, 4}, 1), 0.12f, dark)
      .Emboss(Across({{-7, -0.9}, {4, -0.6}, {6, 1}, {-5, 1}}), 0.1f, dark);
  Stamp(gun, {-4.4f, 3.6f}, -0.1f, 0xe0b23a);
  Serrations(gun, {-27, -15}, {0.9f, 2.6f}, 1.3f, dark);
  Panel(gun, {-7, 5}, {1.8f, 2.7f}, dark);
  Vents(gun, {15, 15.8f}, {-0.4f, 1.2f}, 1.6f, 5);
  Screws(gun, {{-9, 1.2f}, {8, -2.8f}, {-8, -3.2f}, {-22, -3}, {-30, -5}});
  Carrier(gun, {7, 12}, 0.4f, {-3.8f, 2.2f, 13});
  Rail(gun, {-7, 13}, kTop, dark);
  Grip(gun, kUnderside, shell);
  Trigger(gun, kUnderside, shell);
  gun.Add(Plate({{-9, -12.6}, {-14, -6}, {-12.4, -6}, {-7.4, -11.6}}, 1.2f, 0.4f), shell);
  // The grenade launcher.
  gun.Add(Lathe(-5.3f, {{7, 1.8}, {8.5, 2.7}, {31, 2.7}, {31.2, 3}, {33.5, 3}}, 14), Blued())
      .Emboss(Rod({0, -5.3f, 14}, {0, -5.3f, 14.9f}, 3).Repeated(kForward * 1.7f, 8), 0.2f, dark)
      .Stain(Rod({0, -5.3f, 29}, {0, -5.3f, 30.2f}, 2.85f), Enamel(0xe0a01e))
      .Engrave(Rod({0, -5.3f, 33.2f}, {0, -5.3f, 35}, 2.2f), 0.2f, Soot())
      .Add(Bar({12, 25}, {-4, -1.5f}, 1.6f, 0), dark);
  ButtPad(gun, -33, {-10, 2.6f});
  Barrel(gun, {25, 33}, 0.9f, Blued());
  FlashHider(gun, Steel());
  RedDot(gun, {-3, kTop + kRailHeight}, shell, 0xffb020);
  // The launcher's axis is at y = -5.3 and its radius is 2.7, so -8 is its underside, where the
  // left hand goes.
  Cradle(gun, {19, -8});
  Bullpup(gun, Parkerised());
  gun.hip.position.y -= 1.2f;
  return gun;
}

Gun Aug() {
  constexpr float kUnderside = -4.2f;
  const Paint stock = Polymer(0x6f7a45);
  const Outline body = {{-33, -10},        {-33, 2.2},        {-9, 2.4},     {-6, 0.6},   {9, 0.6},  {9, -2},
                        {5.5, kUnderside}, {-12, kUnderside}, {-13.5, -6.6}, {-23, -6.6}, {-27, -10}};
  // A thin loop round the whole hand: it runs down from the front of the body to -13.4 and back to
  // z = -9, and its inner edge returns about 1.2 above the bottom.
  const Outline guard = {{5, -3.6}, {6.3, -3.6}, {1.5, -13.4}, {-9, -13.2}, {-9, -12}, {0.8, -12.2}};
  Gun gun;
  gun.Add(Plate(body, 2.3f, 1.3f), stock).Add(Plate(guard, 1, 0.35f), stock);
  Screws(gun, {{-10, -1.8f}, {3, -2}, {-29, -4}});
  Stamp(gun, {-7, 0}, -2, 0x2c321a);
  gun.Engrave(Block({0, 2.4f, -21}, {0.06f, 0.5f, 12}), 0.1f, Soot())
      .Emboss(Across({-13.4f, -11.6f}, {-3, 4}, 0.4f), 0.15f, Parkerised());
  gun.Add(Lathe(0.9f, {{-8, 1.5}, {-6.5, 2}, {12, 2}, {14, 1.5}, {19, 1.5}}), Parkerised())
      .Add(Plate({{-5, 2}, {10, 2}, {8, 3.9}, {-4.4, 3.9}}, 0.9f), Parkerised())
      .Add(Bar({14, 19.5f}, {-2.4f, 0.4f}, 1.4f, 0.5f), Blued());
  Vents(gun, {-2.5f, 1.5f}, {2.9f, 3.5f}, 5, 2);
  Carrier(gun, {-22, -15}, 0, {-3.4f, 1.7f, 11});
  Grip(gun, kUnderside, stock);
  Trigger(gun, kUnderside, stock);
  ButtPad(gun, -33, {-10, 2.3f});
  gun.Add(Tube({19, 19.6f}, 0, 1.35f, 10).Repeated(kForward * 1.3f, 4), Blued());
  Barrel(gun, {18, 40}, 0.9f, Blued());
  FlashHider(gun, Parkerised());
  // The base, 3.9, is the top of the plate added above; change the two together.
  Scope(gun, {.z = -10, .base = 3.9f, .line = 6.6f, .length = 22, .bell = 1.7f, .reticleHex = kSightGreen},
        Parkerised(), stock);
  Foregrip(gun, {17, -2.4f}, stock);
  Bullpup(gun, Translucent());
  return gun;
}

Gun XM8() {
  const Paint shell = Polymer(0xc2ab80), dark = Polymer(0x3a3732);
  const Outline body = {{-12, -2}, {13, -2},  {16, -3.8}, {27, -3.2}, {35, -1.4},
                        {37, 0.8}, {34, 2.4}, {22, 3.4},  {-4, 3.4},  {-12, 2.2}};
  // An arch: the points go forward over the top and return along the underside at about 4. The
  // shell's top is at 3.4, so a slit stays open between z = 6 and 19. The sight stands on the arch
  // at 5.2.
  const Outline handle = {{-8, 2.4}, {-6, 5.2}, {9, 5.2}, {20, 4.6}, {28, 2.4},
                          {23, 2.6}, {19, 3.9}, {6, 4.1}, {4, 2.4}};
  const Outline stock = {{-11, 2.1}, {-33, 1.8}, {-33, -9.6}, {-29, -9}, {-22, -4.4}, {-11, -3}};
  Gun gun;
  gun.Add(Plate(body, 2.3f, 1.3f), shell)
      .Emboss(Across({{14, -4}, {36, -4}, {36, -1}, {24, -0.9}, {16, -1.6}}), 0.1f, Chequered(dark))
      .Engrave(Across({{17, 0}, {18, 0}, {19.4, 1.8}, {18.4, 1.8}}).Repeated(kForward * 2.5f, 6), 0.2f,
               Soot())
      .Engrave(Across({{-11, 0}, {1, -0.8}, {2.4, 1.2}, {-10, 1.2}}), 0.1f, dark)
      .Add(Plate(handle, 1.1f, 0.35f), dark)
      .Add(Plate(stock, 2, 1.1f), shell)
      .Engrave(Across({-29, -15}, {-1.8f, -0.2f}, 0.7f), 0.2f, dark);
  Stamp(gun, {-7, 0}, 0.1f);
  Screws(gun, {{14, 0.4f}, {-3, 4.1f}, {2, 4.1f}});
  Carrier(gun, {4.5f, 11}, 0.6f, {-3.3f, 2.4f, 13});
  PolymerLower(gun, shell, dark);
  Magazine(gun, {.well = {7.2, -6}, .length = 14, .halfWidth = 1.35f, .curve = 24}, Polymer());
  ButtPad(gun, -33, {-9.7f, 1.9f});
  Barrel(gun, {35, 41}, 0.9f, Blued());
  FlashHider(gun, Blued());
  RedDot(gun, {-4, 5.2f}, shell);
  Cradle(gun, {24, -3.5f});
  gun.hip.position += Vec3(0.5f, -1.2f, 1);
  gun.spread = 0.8f;
  return gun;
}

Gun G36() {
  const Paint body = Polymer(0x3d434c);
  // The underside is at 4.4 and the body's top at 3, which leaves a window below the handle. The
  // scope's base, 5.4, is the handle's top.
  const Outline handle = {{-9, 2.6},   {-9, 5.4},   {20, 5.4}, {27, 2.6},
                          {23.5, 2.6}, {19.4, 4.4}, {-2, 4.4}, {-4, 2.6}};
  Gun gun = G36Body(39, body, Polymer(0x2f3338));
  gun.Add(Plate(handle, 1.1f, 0.3f), body);
  // Starts 1 inside the handguard, which ends at 39, so that the joint is hidden. The other rifle
  // with this body does the same, at 29 for an end of 30.
  Barrel(gun, {38, 52}, 0.85f, Blued());
  FlashHider(gun, Parkerised());
  Bipod(gun, {46, -2.6f});
  Scope(gun, {.z = -10, .base = 5.4f, .line = 8, .length = 19, .bell = 1.9f, .reticleHex = 0xffb020}, body,
        Enamel(0x9a2f22));
  Cradle(gun, {23, -3.3f});
  gun.hip.position += Vec3(1, -1.2f, 2);
  gun.kick = 0.75f;
  return gun;
}

Gun G36MarkTwo() {
  // Lays the same two patch colours over whatever paint it is given, so that the body and the
  // suppressor match although one is polymer and the other enamel.
  const auto urban = [](const Paint& paint) {
    return paint.Patched(0xb9c0c6, 4.5f, 0.36f).Patched(0x262b33, 3.5f, 0.32f);
  };
  const Paint orange = Enamel(0xe0701c);
  Gun gun = G36Body(30, urban(Polymer(0x6a7480)), Polymer(0x2a2d33));
  gun.Add(Plate({{-9, 2.6}, {-8, 4.2}, {25, 4.2}, {28, 2.6}}, 1, 0.2f), orange);
  Vents(gun, {-5, -1}, {3.15f, 3.7f}, 5.5f, 5);
  // The rail lies on the orange plate, whose top is 4.2, and the sight stands on the rail; a new
  // height has to be changed in all three.
  Rail(gun, {-7.5f, 24.5f}, 4.2f, Blued());
  Torch(gun, {-3.5f, 0, 33}, orange);
  // Only a stub, 3 beyond the handguard's end at 30. The suppressor is given no z, so it is added
  // after the barrel.
  Barrel(gun, {29, 33}, 0.9f, Steel());
  Suppressor(gun, 15, urban(Enamel(0x6a7480)));
  HoloSight(gun, {-2, 4.2f + kRailHeight}, Polymer(), kSightGreen);
  Foregrip(gun, {22, -3.2f}, Polymer());
  gun.hip.position += Vec3(0.5f, -1.2f, 1);
  gun.kick = 0.75f;
  return gun;
}

}  // namespace forge::guns
