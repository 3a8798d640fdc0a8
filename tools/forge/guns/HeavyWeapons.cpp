/*
 * Builds five heavy guns, each in a function that starts from a default Gun, adds painted shapes
 * and then sets the handling values. Positions have z forward and y up. A shape goes to the part
 * last chosen with On, so the helpers for covers and ammunition switch part and then return to
 * kBody. Two guns take their barrel from Barrel and adjust the hip pose they already have; the
 * other three write the muzzle and the whole hip pose themselves.
 */
#include "forge/guns/Arsenal.h"
#include "forge/guns/Fittings.h"
#include "forge/guns/Items.h"

namespace forge::guns {
namespace {

constexpr int kWarningYellow = 0xdba820;

// The stripe vector has equal parts along y and z, so the bands slant across a gun's sides.
Paint Hazard() { return Enamel(kWarningYellow).Striped(0x1b1b1b, {0, 1.1f, 1.1f}); }

/// The cover over a belt, hinged at its front.
void FeedCover(Gun& gun, Span z, float y, const Paint& paint) {
  // A box 1.7 high whose top slopes up from y + 1 at z.from to its full height 3 further on. The
  // cover must be longer than 6, or the rib along its top, sized by z.Half() - 3, has no length
  // left: for z {-7, 15} that size is 8, about z = 5.
  const Outline side = {{z.from, y}, {z.to, y}, {z.to, y + 1.7f}, {z.from + 3, y + 1.7f}, {z.from, y + 1}};
  gun.feed = Gun::Feed::kBelt;
  gun.lidHinge = {0, y + 0.5f, z.to};
  // The hinge pin is added before On(kLid), so it stays with the part that was current, and
  // callers should come here with kBody chosen. What follows belongs to the lid, the two screws
  // included.
  gun.Add(Peg(gun.lidHinge - kRight * 2.8f, gun.lidHinge + kRight * 2.8f, 0.6f), Steel())
      .On(Gun::kLid)
      .Add(Plate(side, 2.3f, 0.5f), paint)
      .Add(Bar({z.to - 9.5f, z.to - 1}, {y + 0.2f, y + 1.4f}, 3.3f, 0.4f), paint)
      .Emboss(Block({1, y + 1.7f, z.Middle() + 1}, {0.22f, 0.4f, z.Half() - 3}, 0.2f).Mirrored(), 0.15f,
              paint)
      .Add(Bar({z.from - 0.7f, z.from + 1}, {y + 0.15f, y + 0.85f}, 1.2f, 0.1f), Steel());
  Screws(gun, {{z.from + 3, y + 0.7f}, {z.from + 7, y + 0.7f}});
  gun.On(Gun::kBody);
}

/// What holds the ammunition hangs at `center`, and comes off down and to the left.
void Hang(Gun& gun, Vec3 center) {
  // For a box at (-2.6, -10.2, 9.8) the well is (-2.6, -7.2, 9.8) and the hold (-6.1, -12.2, 9.8).
  // wayOut is normalised, so it gives a direction and no distance.
  gun.well = center + kUp * 3.f;
  gun.magazineHold = center + Vec3(-3.5f, -2, 0);
  gun.wayOut = Normalized({-0.6f, -1, 0});
}

void AmmunitionBox(Gun& gun, Vec3 center, Vec3 half, const Paint& paint) {
  // Bar takes spans along z and y only and is centred on x = 0, so each one is moved by `aside`,
  // while the Block has center.x in it already. The sunk panel is inset by 1.2 and 2, so half.x
  // must exceed 1.2 and half.y must exceed 2.
  const Span z{center.z - half.z, center.z + half.z}, y{center.y - half.y, center.y + half.y};
  const Vec3 aside = kRight * center.x;
  gun.On(Gun::kMagazine)
      .Lone(Bar(z, y, half.x, 0.5f).At(aside), paint)
      .Engrave(Block({center.x, center.y - 0.8f, z.from}, {half.x - 1.2f, half.y - 2, 0.6f}, 0.5f), 0.15f,
               paint)
      .Lone(Bar({z.from - 0.3f, z.to + 0.3f}, {y.to - 1.2f, y.to + 0.2f}, half.x + 0.3f).At(aside), paint)
      .Lone(Bar({z.from - 0.6f, z.from}, {y.to - 3.4f, y.to - 0.5f}, 0.8f, 0.1f).At(aside), Steel())
      .Stain(Layer(center.y - 2.6f, center.y - 1.6f), Enamel(kWarningYellow));
  // Stamped while kMagazine is still chosen, so that the mark leaves with the box.
  Stamp(gun, {z.from + 1, z.to - 1}, center.y, kWarningYellow);
  gun.On(Gun::kBody);
  Hang(gun, center);
}

}  // namespace

Gun Gatekeeper() {
  // kUnderside is the bottom of the receiver and also where the grip and trigger attach; kLine
  // goes to both the rear and the front sight, which keeps the line between them level.
  constexpr float kUnderside = -4.6f, kLine = 6.4f;
  const Outline stock = {{-12, 1.4}, {-22, 0.6}, {-25, 1.8},  {-35, 1.8},
                         {-35, -10}, {-29, -9},  {-24, -4.4}, {-12, -3.8}};
  Gun gun;
  gun.Add(Bar({-12, 20}, {kUnderside, 2}, 2.1f, 0.3f), Parkerised());
  Panel(gun, {-9.5f, 2}, {-1.6f, 0.4f}, Parkerised());
  Stamp(gun, {-8.6f, 1}, -0.9f);
  Screws(gun, {{-10.6f, -3.2f}, {-10.6f, 0.8f}, {-5, -3.2f}, {2, -3.2f}, {18.4f, -3.2f}, {18.4f, 0.6f}});
  Carrier(gun, {5, 13}, 0.6f, {-3.8f, -2.4f, 1});
  gun.Add(Bar({20, 38}, {-5, -0.6f}, 2.5f, 1.1f), Polymer(kOlive));
  Serrations(gun, {22, 36}, {-6, -1.4f}, 1.4f, Polymer(kOlive));
  gun.Add(Bar({21, 41}, {-0.4f, 2.5f}, 1.9f, 0.9f), Blued());
  Vents(gun, {22.5f, 24.3f}, {0.6f, 1.6f}, 2.8f, 7);
  gun.Add(Tube({36, 52}, -2.6f, 0.9f, 8), Parkerised())
      .Lone(Wire({{1, 1.5f, 19}, {3.4f, 4.6f, 19}, {4.2f, 5.6f, 21}}, 0.4f), Steel())
      .Lone(Peg({4.2f, 5.6f, 20}, {4.2f, 5.6f, 30}, 1.05f), Polymer(kOlive))
      .Add(Plate(stock, 1.9f, 0.9f), Polymer(kOlive));
  ButtPad(gun, -35, {-10.2f, 2});
  Grip(gun, kUnderside, Polymer());
  Trigger(gun, kUnderside, Parkerised());
  FeedCover(gun, {-7, 15}, 2, Blued());
  Belt(gun, {-2.4f, 1.4f, 9.6f}, 9);
  AmmunitionBox(gun, {-2.6f, -10.2f, 9.8f}, {6, 5.2f, 4.6f}, Enamel(kOlive));
  Barrel(gun, {20, 62}, 1.05f, Blued());
  FlashHider(gun, Parkerised());
  Bipod(gun, {51, -3.8f});
  PeepSight(gun, {-10, 2.2f}, kLine, Blued());
  FrontPost(gun, {50, 0}, kLine, Blued());
  Cradle(gun, {28, -5});
  // Added to the pose that the gun already has, so it must not come before anything that sets the
  // pose.
  gun.hip.position += Vec3(1.5f, 0.5f, 1);
  gun.kick = 1.2f;
  gun.flashSize = 1.3f;
  gun.spread = 1.2f;
  return gun;
}

Gun MG34() {
  constexpr float kUnderside = -3.4f, kLine = 5.8f;
  const Paint bakelite = Polymer(0x5a2c1a).Patched(0x2e150c, 1.2f, 0.4f, 0.7f).Shiny(0.15f);
  const Outline stock = {{-15, 1.7}, {-24, 0.8}, {-31, 1.4}, {-36, 3}, {-34.5, -3},
                         {-36, -10}, {-31, -8},  {-27, -4},  {-15, -2}};
  // A ring of six holes, 60 degrees apart, at z = 24. Its first use repeats it every 3.6 as far as
  // 56.4. The second turns it by 30 and moves it by 1.8, half of each spacing, so the rings are
  // staggered; they end at 58.2, still on the jacket, which spans 20 to 62.
  const Shape holes = Rod({0, 1.4f, 24}, {0, 3, 24}, 0.68f).Radial(6);
  const Vec3 drum(-7.5f, -4.6f, 9.6f);
  Gun gun;
  gun.Add(
         Lathe(
             0,
             {{-16, 2}, {-15, 2.5}, {-12, 2.5}, {-11.8, 2.2}, {17, 2.2}, {17.2, 2.6}, {20.5, 2.6}, {21, 2.1}},
             14),
         Blued())
      .Add(Bar({-9, 15}, {kUnderside, 2}, 1.8f), Blued())
      .Add(Tube({20, 62}, 0, 2.05f, 14), Parkerised())
      .Engrave(holes.Repeated(kForward * 3.6f, 10), 0.22f, Soot())
      .Engrave(holes.Turned({0, 0, 30}).At(kForward * 1.8f).Repeated(kForward * 3.6f, 10), 0.22f, Soot())
      .Add(Lathe(0, {{61, 2.3}, {65, 2.3}, {66, 1.2}, {68, 1.1}, {73, 2}}), Blued())
      .Add(Plate(stock, 1.8f, 0.9f), Walnut());
  Stamp(gun, {-9, -1}, 0.2f);
  Screws(gun, {{-7, -2.4f}, {2, -2.4f}});
  Carrier(gun, {5, 13}, 0.4f, {-3.9f, -0.8f, 1.5f});
  Grip(gun, kUnderside, bakelite);
  Trigger(gun, kUnderside, Blued());
  FeedCover(gun, {-9, 15}, 1.9f, Blued());
  Belt(gun, {-2.4f, 1.4f, 9.6f}, 6);
  const Paint sand = Enamel(0x9c8a55);
  // The drum is modelled about the origin and moved into place last. Radial goes round the z axis,
  // so the eight notches must be made before At(drum); in the other order they would circle the
  // bore.
  gun.On(Gun::kMagazine)
      .Lone(Lathe(0, {{-5, 5.2}, {-4.6, 5.7}, {-3.6, 5.7}, {-3.4, 5.4}, {4.6, 4.7}, {5, 4.3}}, 16).At(drum),
            sand)
      .Engrave(Block({0, 3.1f, -5}, {0.3f, 1.3f, 0.4f}, 0.25f).Radial(8).At(drum), 0.2f, sand)
      .Lone(Tube({-5.5f, -4.5f}, 0, 1.1f, 8).At(drum), Steel())
      .On(Gun::kBody);
  Hang(gun, drum);
  // Ends 0.1 beyond the cone's rim at z = 73 and is narrower than it, 1.5 against 2, so it shows
  // as a dark mouth.
  Barrel(gun, {68, 73.1f}, 1.5f, Soot());
  Bipod(gun, {59, -2.8f});
  NotchSight(gun, {18, 2.6f}, kLine, Parkerised());
  FrontBlade(gun, {60, 2}, kLine, Parkerised());
  Cradle(gun, {27, -2.2f});
  gun.eyeRelief = 42;
  gun.hip.position += Vec3(2, 1, 1);
  gun.kick = 1.3f;
  gun.flashSize = 1.4f;
  gun.spread = 0.6f;
  return gun;
}

Gun Minigun() {
  constexpr float kCircle = 2.7f;
  const Vec3 motor(-4.6f, 3.4f, 0);
  Gun gun;
  gun.Add(Lathe(0, {{-3, 2.6}, {-2, 4.3}, {2, 4.3}, {2.3, 4.9}, {17, 4.9}, {18, 4.2}, {22, 4.2}}, 16),
          Blued())
      .Emboss(Rod(kForward * 4.f, kForward * 4.7f, 6).Repeated(kForward * 1.7f, 4), 0.2f, Blued())
      .Stain(Rod(kForward * 12.5f, kForward * 16.f, 6), Hazard())
      .Engrave(Block({0, 1.5f, -3}, {0.16f, 0.7f, 0.3f}, 0.12f).Radial(10), 0.15f, Soot())
      .Add(Tube({-3.6f, -2.5f}, 0, 0.7f, 6), Steel())
      .Emboss(Rod({0, 3.45f, -3}, {0, 3.45f, -2}, 0.3f).Radial(8), 0.12f, Parkerised())
      .Lone(Lathe(0, {{-1, 1.3}, {0, 2.1}, {11, 2.1}, {12, 1.4}}).At(motor), Enamel(0x9a2a1e))
      .Engrave(Block({0, 2.1f, 4}, {0.18f, 0.3f, 3}, 0.15f).Radial(10).At(motor), 0.15f, Soot())
      .Lone(Wire({motor, motor + Vec3(-0.4f, -0.5f, -3.5f), {-5.4f, -2, -5}, {-3, -7, -3}}, 0.45f),
            Polymer(0x1e1e20))
      .Add(Bar({-10, 4}, {-6.4f, -3.6f}, 1.7f, 0.4f), Parkerised())
      .Add(Bar({17, 23}, {-6.4f, -3.6f}, 1.7f, 0.4f), Parkerised())
      .Add(Bar({2, 19}, {4.4f, 5.8f}, 1.1f), Parkerised());
  Grip(gun, -6.4f, Polymer());
  Trigger(gun, -6.4f, Parkerised());
  Belt(gun, {-4.6f, -0.8f, 4}, 7);
  AmmunitionBox(gun, {-4.5f, -12.6f, 4}, {6, 4.2f, 4.5f}, Enamel(0x4b5560));
  gun.On(Gun::kAction).Add(Tube({21, 66}, 0, 1, 6), Parkerised());
  const Paint scorched = Steel().Over(0x4a3d62, [](Vec3 p) { return 0.75f * Ramp(48, 70, p.z); });
  // Three angles make six barrels, because Pair adds a twin on the other side: 30 puts them 1.35
  // to either side at y = 2.34, 90 puts them 2.7 out at y = 0, and 150 mirrors the first pair
  // below.
  for (const float degrees : {30, 90, 150}) {
    const Vec3 mouth = engine::AroundAxis(kForward, degrees) * kUp * kCircle;
    gun.Pair(Tube({21, 72}, 0, 0.95f, 8).At(mouth), scorched);
  }
  // The barrels reach 2.7 + 0.95 = 3.65 from the axis, so clamps that start at 3.7 just enclose
  // them. They are added to kAction and so turn with the barrels.
  for (const float z : {23.f, 42.f, 64.f})
    gun.Add(Lathe(0, {{z, 3.7}, {z + 0.4f, 4.1}, {z + 2.4f, 4.1}}), Blued());
  // From here on the parts stay still while the barrels spin.
  gun.On(Gun::kBody);
  RingSight(gun, {15, 5.8f}, 10.5f, Parkerised());
  // The carrying grip sits out on a collar round the barrels, clear of the ammunition box, so that the left
  // hand on it is seen from the eye.
  constexpr float kCollar = 50;
  gun.Add(
         Lathe(0, {{kCollar - 2, 4.2}, {kCollar - 1.6f, 4.6}, {kCollar + 1.6f, 4.6}, {kCollar + 2, 4.2}}, 16),
         Parkerised())
      .Add(Bar({kCollar - 1.6f, kCollar + 1.6f}, {-6.4f, -3.8f}, 1.4f, 0.3f), Parkerised());
  Foregrip(gun, {kCollar - 1, -6.4f}, Polymer());
  gun.action = Gun::Action::kSpin;
  gun.muzzle = kForward * 72.f;
  gun.barrelCircle = kCircle;
  gun.eyeRelief = 36;
  gun.hip = {{15, -8.5f, 52}, {-2.5f, -8, 0}};
  gun.kick = 0.6f;
  gun.flashSize = 1.5f;
  gun.spread = 2;
  return gun;
}

Gun RocketLauncher() {
  constexpr float kUnderside = -3.6f, kMouth = 27;
  const Paint wood = Timber(0x96582a, 0x562c12);
  Gun gun;
  gun.Add(Lathe(0,
                {{-58, 4.6}, {-47, 2.4}, {-40, 2.3}, {kMouth - 3, 2.3}, {kMouth - 2.8f, 2.7}, {kMouth, 2.7}},
                14),
          Blued())
      .Add(Lathe(0, {{-39, 2.4}, {-36, 3.5}, {-18, 3.5}, {-14, 3}, {-1, 3}, {0, 2.4}}, 14), wood)
      .Emboss(Rod(kForward * -35.f, kForward * -34.f, 5).Repeated(kForward * 15.5f, 3), 0.15f, Steel())
      .Add(Tube({3, 5}, 0, 2.65f, 14).Repeated(kForward * 11.f, 2), Parkerised())
      .Add(Bar({-9, 5}, {kUnderside, -1.5f}, 1.3f), Parkerised())
      .Add(Bar({13.5f, 17.5f}, {kUnderside, -1.5f}, 1.3f), Parkerised());
  Stamp(gun, {6, 13}, 0.3f, kWarningYellow);
  Grip(gun, kUnderside, wood);
  Trigger(gun, kUnderside, Blued());
  Foregrip(gun, {15.5f, kUnderside}, wood);
  RingSight(gun, {4, 2.5f}, 7.6f, Parkerised());
  // The warhead's profile starts 6 behind the z it is given, so the rocket spans 21 to 60 with its
  // tail inside the tube. kMagazine stays chosen afterwards, so shapes meant for the body belong
  // above this line.
  Warhead(gun.On(Gun::kMagazine), kMouth);
  gun.action = Gun::Action::kLauncher;
  gun.feed = Gun::Feed::kRocket;
  gun.muzzle = gun.well = kForward * kMouth;
  gun.wayOut = kForward;
  gun.magazineHold = kForward * (kMouth + 5);
  gun.hip = {{19, -10.5f, 40}, {-1.5f, -8, 0}};
  gun.kick = 3.5f;
  gun.flashSize = 1.3f;
  return gun;
}

Gun Flamethrower() {
  constexpr float kUnderside = -4;
  const Paint red = Enamel(0xa82c1c);
  // The second layer lies over the first, so soot hides the purple towards the mouth. The purple
  // grows from z = 36 to 0.7 at 47; the black starts at 46, just before that, and is complete at
  // 55.
  const Paint scorched =
      Steel().Over(0x6a4a7a, [](Vec3 p) { return 0.7f * Ramp(36, 47, p.z); }).Over(0x151210, [](Vec3 p) {
        return Ramp(46, 55, p.z);
      });
  const Vec3 tank(-3.2f, -7.4f, 12), gauge(-4.2f, 2.6f, 5);
  Gun gun;
  gun.Add(
         Plate({{-11, kUnderside}, {14, kUnderside}, {16, -2}, {16, 2.4}, {-8, 2.4}, {-11, 0.6}}, 2.1f, 0.6f),
         Parkerised())
      .Emboss(Across({-7, 2}, {-2.2f, 0.9f}, 0.3f), 0.1f, Hazard());
  Screws(gun, {{-9, -2.6f}, {13.5f, 0.8f}, {13.5f, -2.4f}, {3.6f, -2.8f}}, Brass());
  gun.Add(Tube({15, 34}, 0, 1.3f, 10), Brass())
      .Add(Tube({17, 17.8f}, 0, 2.5f, 10).Repeated(kForward * 2.f, 4), Blued())
      .Add(Lathe(0, {{31, 1.5}, {33, 3}, {49, 3}, {54, 3.8}}, 14), scorched)
      .Engrave(Rod({0, 2, 35.5f}, {0, 4, 35.5f}, 0.65f).Radial(9).Repeated(kForward * 2.6f, 5), 0.2f, Soot())
      .Engrave(Rod(kForward * 53.7f, kForward * 55.f, 3.2f), 0.2f, Soot())
      .Add(Wire({{0, -2, 28}, {0, -4.6f, 33}, {0, -4.8f, 54}, {0, -2.6f, 57.5f}}, 0.45f), Brass())
      .Add(Bar({25, 29.5f}, {-3, 1.7f}, 1.7f, 0.5f), Parkerised())
      .Pair(Wire({{-1.8f, 0.6f, 9}, {-3.8f, 1, 13}, {-4.2f, 0.4f, 22}, {-3.4f, 0, 29}, {-1.6f, 0, 33}}, 0.6f),
            Polymer(0x26241f).Striped(0x0b0b0b, kForward * 0.6f, 0.4f, 0.8f));
  // The dial is cut into the rear end of the gauge, at z = 5, where the player looks from. Its
  // marks are spread round the origin before At(gauge), and they and the needle come after the
  // dial's paint so as to lie on top of it.
  gun.Lone(Peg({-1.5f, 1, 6}, gauge + kForward, 0.5f), Brass())
      .Lone(Tube({0, 1.5f}, 0, 1.9f, 14).At(gauge), Brass())
      .Engrave(Rod(gauge - kForward, gauge + kForward * 0.3f, 1.55f), 0.08f, Plain(0xe6e0cc).Glowing(0.5f))
      .Stain(Block({0, 1.2f, 0}, {0.05f, 0.2f, 0.3f}).Radial(12).At(gauge), Soot())
      .Stain(Limb(gauge, 0.18f, gauge + Vec3(0.75f, 0.9f, 0), 0.1f), Plain(0xc41e14));
  // Across takes no x, and its heights are the gun's own, so only z is reckoned from the tank. The
  // tank spans y from -11.4 to -3.4, and -13 to -2 therefore covers its whole height.
  gun.On(Gun::kMagazine)
      .Lone(Lathe(0, {{-8, 1.6}, {-7, 3.2}, {-5, 4}, {6, 4}, {8, 3.2}, {9, 1.6}}, 14).At(tank), red)
      .Emboss(Across({tank.z - 4.6f, tank.z - 3.6f}, {-13, -2}).Repeated(kForward * 9.f, 2), 0.12f, Steel())
      .Stain(Across({tank.z - 1.6f, tank.z + 2.4f}, {-13, -2}), Hazard())
      .Lone(Tube({-9.6f, -7.5f}, 0, 0.9f, 6).At(tank), Brass())
      .On(Gun::kBody);
  Hang(gun, tank);
  FoldingStock(gun, -11, red);
  Grip(gun, kUnderside, Polymer());
  Trigger(gun, kUnderside, Parkerised());
  Foregrip(gun, {27.2f, -3}, Walnut());
  RingSight(gun, {12, 2.4f}, 7.4f, Brass());
  gun.action = Gun::Action::kBurner;
  gun.magazineSound = "Flame";
  gun.muzzle = kForward * 55.f;
  gun.hip = {{18, -11.5f, 42}, {-0.5f, -3, 0}};
  gun.kick = 0.5f;
  return gun;
}

}  // namespace forge::guns
