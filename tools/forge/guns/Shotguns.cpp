/*
 * Builds the shotguns in layers: ShotgunBody makes the receiver, barrel and magazine tube,
 * CombatShotgun adds a stock, grip, rail and pump to it, and the public functions finish one or
 * the other with their own fittings and numbers. The Gun is passed along by reference and changed
 * in place. On chooses the group that later parts join, so a helper that switches to the action
 * has to switch back to the body.
 */
#include "forge/guns/Arsenal.h"
#include "forge/guns/Fittings.h"

namespace forge::guns {
namespace {

// Heights that the parts share: stocks, grips and rails meet the receiver at these, so a change
// here moves them together.
constexpr float kUnderside = -4.2f, kTop = 1.7f, kTubeHeight = -2.6f;
constexpr int kShellRed = 0xb5281c;

/// A receiver, and a barrel over a magazine tube.
Gun ShotgunBody(float barrelEnd, float tubeEnd, const Paint& metal, int shellHex) {
  // The top is flat only from z = 0 to 16, which is where rails, ribs and rear sights can stand.
  const Outline side = {{-5.5, kUnderside}, {16, kUnderside}, {16, kTop}, {0, kTop}, {-3, 1.2}, {-5.5, 0.1}};
  Gun gun;
  gun.Add(Plate(side, 1.75f, 0.8f), metal)
      .Engrave(Across({7.5f, 14.5f}, {-1.3f, 0.6f}, 0.8f), 0.22f, Soot())
      .Emboss(Across({7.9f, 13.4f}, {-0.95f, 0.3f}, 0.4f), 0.12f, Steel())
      .Engrave(Block({0, kUnderside, 10}, {1, 0.3f, 4.2f}, 0.25f), 0.2f, Soot())
      .Engrave(Block({0, kTop, 7.5f}, {0.05f, 0.2f, 7.5f}).At(kRight * -0.6f).Repeated(kRight * 0.3f, 5),
               0.05f, Soot());
  Screws(gun, {{-2.6f, -2.8f}, {3.4f, -2.8f}});
  Stamp(gun, {6, 14}, -2.9f);
  // The cap starts with a step of 0.1: a tube ending at 47 has radius 1.25 up to 45 and 1.5 from
  // 45.1.
  gun.Add(Lathe(kTubeHeight, {{15, 1.25}, {tubeEnd - 2, 1.25}, {tubeEnd - 1.9f, 1.5}, {tubeEnd, 1.4}}, 10),
          metal)
      .Add(Bar({tubeEnd - 5, tubeEnd - 3.2f}, {kTubeHeight - 1.5f, 1.4f}, 1.45f, 0.7f), Parkerised());
  Barrel(gun, {15, barrelEnd}, 1.2f, metal);
  Trigger(gun, kUnderside, Blued());
  Shell(gun, {10, kUnderside}, shellHex);
  gun.action = Gun::Action::kPump;
  gun.travel = 6.5f;
  // Added to the position the gun already has, not put in its place.
  gun.hip.position += Vec3(-1, 2.2f, -5);
  gun.kick = 3.4f;
  gun.flashSize = 1.6f;
  return gun;
}

void Pump(Gun& gun, Span z, const Paint& paint) {
  // From here the parts belong to the action and slide with it, until On(kBody) at the end of the
  // Pair line; without that the caller's next parts would slide too.
  gun.On(Gun::kAction).Add(Bar(z, {-4.8f, -0.3f}, 2.25f, 1.4f), paint);
  Serrations(gun, {z.from + 2.4f, z.to - 2.4f}, {-6, 0}, 1.15f, paint);
  // The bars start 2 inside the receiver and end 1 inside the pump, so no gap shows: for a pump
  // from 23 they run from 14 to 24.
  gun.Pair(Bar({14, z.from + 1}, {-1.9f, -1.3f}, 0.12f, 0).At(kRight * -1.4f), Steel()).On(Gun::kBody);
  Cradle(gun, {z.from + 6, -4.8f});
}

/// Spare shells on the left of the receiver.
void SideSaddle(Gun& gun, int count, int hex) {
  // The holder reaches 1.2 beyond the middles of the outer shells: four shells stand at z = -1.2,
  // 1, 3.2 and 5.4, and it spans -2.4 to 6.6.
  gun.Lone(Bar({-2.4f, -2.2f + 2.2f * count}, {-3, -0.6f}, 1, 0.3f).At(kRight * -2.3f), Polymer());
  const Paint shell = Polymer(hex).Shiny(0.1f).Over(0xd1a546, [](Vec3 p) { return Ramp(-0.1f, 0, p.y); });
  gun.Lone(ShellHull({-2.7f, -4.9f, -1.2f}, {-2.7f, 1.1f, -1.2f}).Repeated(kForward * 2.2f, count), shell)
      .Engrave(Ball({-2.7f, 1.1f, -1.2f}, 0.3f).Repeated(kForward * 2.2f, count), 0.08f, Steel());
}

void HeatShield(Gun& gun, Span z, const Paint& paint, const Paint& holes) {
  // The holes are 1.9 apart and number about half the length, so they end before the shield does:
  // from 16.5 to 41 there are 11, the last at 37.1. Each rod runs from radius 1 to 2.2, through
  // the tube's 1.65.
  const Shape hole = Rod({0, 1, z.from + 1.6f}, {0, 2.2f, z.from + 1.6f}, 0.42f).Radial(8);
  gun.Add(Tube(z, 0, 1.65f), paint)
      .Engrave(hole.Repeated(kForward * 1.9f, static_cast<int>(z.Half() - 1)).Within(Layer(-0.6f, 3)), 0.15f,
               holes);
}

/// The fighting shotgun, with a pistol grip, a rail and a fixed stock.
Gun CombatShotgun(const Paint& metal, const Paint& furniture, int shellHex) {
  // The stock starts at -5, half a centimetre inside the receiver, which hides the joint.
  const Outline stock = {{-5, 0.1},  {-13, -1.2}, {-17, -0.3}, {-33, -0.8},
                         {-33, -11}, {-17, -5.4}, {-9, -3.9},  {-5, kUnderside}};
  Gun gun = ShotgunBody(58, 55, metal, shellHex);
  gun.Add(Plate(stock, 1.8f, 0.9f), furniture).Emboss(Across({-30, -18}, {-3.4f, 0}, 1), 0.15f, Polymer());
  ButtPad(gun, -33, {-11.2f, -0.6f});
  Grip(gun, kUnderside, Polymer());
  Rail(gun, {0, 15.5f}, kTop, Blued());
  Pump(gun, {23, 44}, furniture);
  return gun;
}

}  // namespace

Gun RiotShotgun() {
  // The sights at both ends take their height from this line, so they stay level when it changes.
  constexpr float kLine = 3.5f;
  const Paint orange = Polymer(0xd0691c);
  Gun gun = ShotgunBody(49, 47, Parkerised(), 0x2f7a3a);
  HeatShield(gun, {16.5f, 41}, Blued(), Soot());
  Grip(gun, kUnderside, Polymer());
  gun.Add(Plate({{-5, 0.1}, {-9, -1}, {-9, -3}, {-5, kUnderside}}, 1.5f, 0.5f), Polymer());
  SlidingStock(gun, -8, orange);
  Pump(gun, {23, 38}, orange);
  PeepSight(gun, {1, kTop}, kLine + 0.4f, Blued());
  FrontPost(gun, {46, 1}, kLine + 0.4f, Blued());
  return gun;
}

Gun M870() {
  constexpr float kLine = 2.9f;
  Gun gun = ShotgunBody(66, 48, Blued(), kShellRed);
  // The rib ends flush with the receiver's top and stops 0.5 short of the muzzle.
  gun.Add(Bar({16, 65.5f}, {1, kTop}, 0.4f, 0), Blued());
  Vents(gun, {18, 21}, {1.15f, 1.45f}, 4.2f, 11);
  SportingStock(gun, -5.5f, {kUnderside, 0}, Walnut());
  Pump(gun, {23, 41}, Walnut());
  NotchSight(gun, {13.5f, kTop}, kLine, Blued());
  FrontBlade(gun, {63.5f, kTop}, kLine, Brass());
  gun.eyeRelief = 25;
  return gun;
}

Gun Super90() {
  constexpr float kLine = 4.9f;
  Gun gun = CombatShotgun(Blued(), Polymer(kSlate), kShellRed);
  SideSaddle(gun, 4, kShellRed);
  PeepSight(gun, {2, kTop + kRailHeight}, kLine, Parkerised());
  FrontPost(gun, {55, 1}, kLine, Parkerised());
  return gun;
}

Gun Hellfire() {
  constexpr int kLava = 0xff6a14;
  Paint cinder = Scaly(0x2c2422, 0xff7a1c, 2.3f).Shiny(0.1f).Glowing(0.45f);
  // Gives the weight of a layer of flames whose upper edge waves along z about every 3 cm, leaning
  // with y. The wave factor runs from 0.55 to 1.05, so a height of 4.2 puts the edge between y =
  // -1.69 and 0.41. Both layers use the same wave, which keeps the lower one, of 2.3, inside the
  // taller.
  const auto tongues = [](float height) {
    return [height](Vec3 p) {
      return Ramp(0.1f, -0.1f,
                  p.y + 4 - height * (0.55f + std::abs(glm::fract(p.z * 0.33f + 0.22f * p.y) - 0.5f)));
    };
  };
  const Paint flames =
      Enamel(0x26221f).Over(0xc42a12, tongues(4.2f)).Over(0xffa51f, tongues(2.3f)).Worn(0.7f, 0xe0a040);
  Gun gun = CombatShotgun(flames, cinder, 0x1e1c1c);
  HeatShield(gun, {16.5f, 49}, Gold(), Neon(kLava));
  const Piece fang = Plate({{0, 0}, {3.2, 0}, {5, 2.6}}, 0.2f, 0);
  gun.Add(Lathe(0, {{56, 1.3}, {57.5, 2.1}, {63, 2.1}, {64, 1.6}}, 8), Enamel(0x26221f))
      .Engrave(Block({0, 2, 60}, {0.3f, 0.5f, 1.8f}, 0.2f).Radial(8), 0.15f, Neon(kLava))
      .Pair(fang.Turned({0, 0, 50}).At({-1.3f, 1.1f, 61}), Gold())
      .Pair(fang.Turned({0, 0, 130}).At({-1.3f, -1.1f, 61}), Gold())
      .Pair(fang.Turned({0, 180, 0}).Repeated(kForward * 6.f, 4).Turned({0, 0, 55}).At({-1.2f, 0.9f, 26}),
            Gold())
      .Glow(Bar({-1, 6.5f}, {0.2f, 0.45f}, 1.78f, 0), kLava);
  RedDot(gun, {3, kTop + kRailHeight}, Gold(), kLava);
  // The lathe at the front ends at 64, beyond the barrel's 58, so the muzzle moves with it.
  gun.muzzle.z = 64;
  gun.flashSize = 2;
  gun.hip.position.y -= 0.8f;
  return gun;
}

}  // namespace forge::guns
