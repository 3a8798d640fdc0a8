/*
 * Assembles the parts of a gun and, as they are added, records measurements that Choreography
 * later reads, such as the hands, well, handle and travel. On chooses which moving part receives
 * the pieces that follow, so a function that switches to the magazine or the action switches back
 * to the body before it ends. Order counts: Barrel sets the muzzle, and the muzzle devices start
 * from it and move it forward. A Vec2 position holds z first and height second.
 */
#include "forge/guns/Fittings.h"

namespace forge::guns {
namespace {

const Vec3 kGripRake{16, 0, 0};

/// The middle of the right hand's hold, below an underside at `y`.
Vec3 GripCenter(float y) { return {0, y - 3, -5.4f}; }

void Bore(Gun& gun, float z, float radius) {
  gun.muzzle = kForward * z;
  // The hole runs 1 past the front face, so that the face itself is opened.
  gun.Engrave(Rod(kForward * (z - 0.3f), kForward * (z + 1), radius), 0.2f, Soot());
}

Piece RailBar(Span z) { return Bar(z, {-0.1f, 0.5f}, 0.8f, 0); }

Piece RailTeeth(Span z) {
  constexpr float kPitch = 1.5f, kTooth = 0.85f;
  // Only teeth that fit whole are counted: a stretch of 10 gives 6.1, so 6 + 1 = 7 teeth, the last
  // ending at 9.85.
  const int count = static_cast<int>((z.to - z.from - kTooth) / kPitch) + 1;
  return Bar({z.from, z.from + kTooth}, {0.3f, kRailHeight}, 1.05f, 0).Repeated(kForward * kPitch, count);
}

}  // namespace

void Trigger(Gun& gun, float y, const Paint& guard) {
  const Outline bow = {{-3.2, -2.6}, {1.9, -2.6}, {2.6, -1.9},  {2.6, 0.3},
                       {3.1, 0.3},   {3.1, -2.2}, {2.2, -3.05}, {-3.2, -3.05}};
  gun.Add(Plate(bow, 0.6f, 0).At(kUp * y), guard)
      .Add(Plate({{-0.9, 0.2}, {-0.9, -1.3}, {0.1, -2.3}, {-0.3, -1.2}, {0, 0.2}}, 0.3f, 0).At(kUp * y),
           Steel());
  // Grip and GripMagazine use the same centre and rake, so given the same y they fit the hand set
  // here.
  gun.rightHand = {GripCenter(y), kGripRake};
}

void Grip(Gun& gun, float y, const Paint& paint) {
  const Outline side = {{-3.9, 3.2}, {-2.5, 1.7}, {-2.8, -2}, {-2.8, -6.1},
                        {2.6, -6.1}, {2.2, -1},   {2.3, 4.4}};
  gun.Add(Plate(side, 1.5f, 0.7f).Turned(kGripRake).At(GripCenter(y)), paint)
      .Emboss(Across({-1.9f, 1.4f}, {-4.9f, 0.9f}, 0.6f).Turned(kGripRake).At(GripCenter(y)), 0.06f,
              Chequered(paint));
}

void Foregrip(Gun& gun, Vec2 top, const Paint& paint) {
  const Vec3 place(0, top.y, top.x);
  const Outline profile = {{-0.3, 1.5}, {1.2, 1.5}, {2, 1.75}, {10.6, 1.75}, {11.4, 2}, {12, 1.6}};
  gun.Add(Lathe(0, profile, 8).Turned({90, 0, 0}).At(place),
          paint.Striped(0x111111, kUp * 1.1f, 0.25f, 0.5f));
  gun.leftHold = Hand::kGrip;
  gun.leftHand = {place + Vec3(0, -4.6f, -0.8f), {0, 22, 0}};
}

void Cradle(Gun& gun, Vec2 bottom) { gun.leftHand = {{0, bottom.y + 2.7f, bottom.x}}; }

void Magazine(Gun& gun, const MagazineSize& size, const Paint& paint) {
  const int steps = size.curve > 0 ? 4 : 1;
  const auto at = [&](float along, float forward) {
    // The line from the top of an arc to a point on it turns half as far as the arc does there.
    // With no rake and a curve of 30 degrees the foot lies at 15 degrees from the well but is
    // itself tilted by 30.
    const float chord = glm::radians(size.rake + size.curve * along / 2);
    const float slant = glm::radians(size.rake + size.curve * along);
    return size.well + Vec2(std::sin(chord), -std::cos(chord)) * (along * size.length) +
           Vec2(std::cos(slant), std::sin(slant)) * (forward * size.depth);
  };
  const auto band = [&](Span along, Span forward, int pieces) {
    Outline outline;
    for (int step = 0; step <= pieces; ++step) {
      const float share = Lerp(along.from, along.to, float(step) / pieces);
      // Front points go on the end and back points on the beginning, so the outline runs up the
      // back and down the front as one loop that doesn't cross itself.
      outline.push_back(at(share, forward.to));
      outline.insert(outline.begin(), at(share, forward.from));
    }
    return outline;
  };
  // Starts at -0.12, so the top reaches into the gun above the well.
  gun.On(Gun::kMagazine).Add(Plate(band({-0.12f, 1}, {-0.5f, 0.5f}, steps), size.halfWidth, 0.25f), paint);
  for (const float rib : {-0.25f, 0.f, 0.25f}) {
    gun.Engrave(Across(band({0.2f, 0.9f}, {rib - 0.04f, rib + 0.04f}, steps)), 0.14f, paint);
  }
  gun.Add(Plate(band({0.97f, 1.02f}, {-0.53f, 0.56f}, 1), size.halfWidth + 0.15f, 0), Polymer())
      .On(Gun::kBody);
  // The way out is taken from the first tenth, so a curved magazine leaves in the direction of its
  // top end and not towards its foot.
  const Vec2 hold = at(0.62f, 0), down = glm::normalize(at(0.1f, 0) - size.well);
  gun.well = {0, size.well.y, size.well.x};
  gun.wayOut = {0, down.y, down.x};
  gun.magazineHold = {0, hold.y, hold.x};
}

void GripMagazine(Gun& gun, float y, float length, const Paint& paint) {
  const Place grip{GripCenter(y), kGripRake};
  const auto inGrip = [&](const Piece& piece) { return piece.Turned(grip.degrees).At(grip.position); };
  // Heights here are in the grip's own frame: a length of 9 puts the bottom at -6, and the pieces
  // are then raked and moved with the grip.
  const float bottom = 3 - length;
  gun.On(Gun::kMagazine)
      .Add(inGrip(Bar({-1.9f, 1.5f}, {bottom, 2.6f}, 1)), paint)
      .Engrave(Spot({-0.4f, bottom + 2}, 0.2f).Repeated(kUp * 1.1f, 6).Turned(grip.degrees).At(grip.position),
               0.1f, Brass())
      .Add(inGrip(Bar({-2.4f, 2.3f}, {bottom - 0.7f, bottom + 0.1f}, 1.35f)), Polymer())
      .On(Gun::kBody);
  gun.well = grip.Carry(kUp * -5.f);
  // Points down the raked grip, so that the magazine slides out along it.
  gun.wayOut = grip.Rotation() * -kUp;
  gun.magazineHold = grip.Carry({0, bottom - 1, -1});
}

void Belt(Gun& gun, Vec3 top, int rounds) {
  constexpr float kPitch = 1.2f, kTurnDegrees = 19;
  const Outline cartridge = {{-3.4, 0.52}, {1, 0.5}, {1.6, 0.32}, {2.5, 0.3}, {3.7, 0.04}};
  gun.On(Gun::kMagazine);
  for (int round = 0; round < rounds; ++round) {
    const Piece piece = Lathe(0, cartridge, 6).At(top);
    gun.Lone(piece, Brass().Over(0xa85a34, [z = top.z](Vec3 p) { return Ramp(2.1f, 2.3f, p.z - z); }));
    // Kept close around this cartridge, so that its link doesn't colour the neighbours.
    gun.Stain(
        Across({top.z - 1.7f, top.z - 0.1f}, {top.y - 0.7f, top.y + 0.7f}).Within(piece.shape.Grown(0.1f)),
        Blued());
    // The step turns by 19 degrees per round up to 100: rounds 0 to 5 go from 0 to 95, and from
    // round 6 on the belt runs straight.
    top += engine::AroundAxis(kForward, std::min(kTurnDegrees * round, 100.f)) * (-kRight * kPitch);
  }
  gun.On(Gun::kBody);
  gun.magazineSound = "MachineGun";
}

Piece ShellHull(Vec3 base, Vec3 tip) { return Peg(base, tip, 0.95f); }

void Shell(Gun& gun, Vec2 port, int hex) {
  gun.well = {0, port.y, port.x};
  const Vec3 base = gun.well + Vec3(0, 1.2f, -3);
  gun.On(Gun::kMagazine)
      .Add(ShellHull(base, base + kForward * 6.f), Polymer(hex))
      .Emboss(Beyond(base + kForward * 1.4f, -kForward), 0.04f, Brass())
      .On(Gun::kBody);
  // Makes Reloading choose the shell-by-shell clips, which need only the well from here.
  gun.feed = Gun::Feed::kShells;
}

void Carrier(Gun& gun, Span portZ, float portY, Vec3 handle) {
  // The slot for the handle is cut to the length of its stroke, so gun.travel must be set before
  // the call. With a handle at z 10 and a travel of 6 it runs from 3 to 10.6.
  gun.Engrave(Across(portZ, {portY - 0.75f, portY + 0.75f}, 0.35f), 0.22f, Soot())
      .Emboss(Across({portZ.from + 0.25f, portZ.to - 0.7f}, {portY - 0.45f, portY + 0.45f}, 0.2f), 0.12f,
              Steel())
      .Engrave(
          Across({handle.z - gun.travel - 1, handle.z + 0.6f}, {handle.y - 0.22f, handle.y + 0.22f}, 0.2f),
          0.15f, Soot())
      .On(Gun::kAction)
      .Lone(Peg({0, handle.y, handle.z}, handle, 0.3f, 6), Steel())
      .Lone(Peg(handle + kRight * 1.1f, handle - kRight * 0.3f, 0.55f),
            Blued().Striped(0x111111, kRight * 0.35f, 0.3f, 0.7f))
      .On(Gun::kBody);
  gun.handle = handle;
  gun.ejectionPort = {1.5f, portY, portZ.Middle()};
}

void Bolt(Gun& gun, float z, const Paint& paint) {
  // The root lies on the axis the action turns about, so WorkBolt's 55 degrees swing the knob
  // around it.
  const Vec3 root(0, 0, z + 4);
  gun.handle = root + Vec3(4.4f, -2, -0.8f);
  gun.On(Gun::kAction)
      .Add(
          Lathe(0, {{z - 1, 0.45}, {z, 0.55}, {z + 0.3f, 1.1}, {z + 3, 1.3}, {z + 3.2f, 1}, {z + 15, 1}}, 10),
          paint)
      .Lone(Wire({root, root + kRight * 2.4f, gun.handle}, 0.36f), paint)
      .Lone(Lathe(0, {{-1, 0.45}, {-0.45, 1}, {0.45, 1}, {1, 0.45}}, 8).At(gun.handle), Blued())
      .On(Gun::kBody);
  // These replace whatever was set before, so a gun that needs other values sets them after the
  // call.
  gun.action = Gun::Action::kBolt;
  gun.travel = 7;
  gun.magazineSound = "Sniper";
  gun.kick = 3.2f;
  gun.flashSize = 1.4f;
}

void Barrel(Gun& gun, Span z, float radius, const Paint& paint) {
  gun.Add(Tube(z, 0, radius, 10), paint);
  Bore(gun, z.to, radius * 0.6f);
}

void FlashHider(Gun& gun, const Paint& paint) {
  const float z = gun.muzzle.z;
  gun.Add(Lathe(0, {{z - 0.5f, 0.85}, {z + 0.4f, 1.15}, {z + 4.6f, 1.15}}, 10), paint)
      .Engrave(Block({0, 1.1f, z + 2.8f}, {0.16f, 0.4f, 1.3f}, 0.1f).Radial(6), 0.2f, Soot());
  // Moves the muzzle to the hider's front, so a device added next would start there.
  Bore(gun, z + 4.6f, 0.7f);
}

void MuzzleBrake(Gun& gun, const Paint& paint) {
  const float z = gun.muzzle.z;
  gun.Add(Bar({z - 0.5f, z + 7}, {-1.35f, 1.35f}, 1.7f, 0.5f), paint);
  Vents(gun, {z + 0.9f, z + 2}, {-0.75f, 0.75f}, 1.9f, 3);
  Bore(gun, z + 7, 0.6f);
}

void Suppressor(Gun& gun, float length, const Paint& paint) {
  const float z = gun.muzzle.z, end = z + length;
  gun.Add(Lathe(0, {{z - 1, 1.1}, {z, 1.85}, {end - 0.5f, 1.85}, {end, 1.4}}), paint)
      .Engrave(Across({z + 0.8f, z + 3}, {-3, 3}), 0.05f, Chequered(paint))
      .Engrave(Across({end - 1.9f, end - 1.7f}, {-3, 3}), 0.1f, Soot());
  Bore(gun, end, 0.6f);
  // Scales what is there: 1.4 becomes 1.12. Bolt assigns flashSize outright, so it has to be
  // called before this or the reduction is lost.
  gun.flashSize *= 0.8f;
}

void SlidingStock(Gun& gun, float z, const Paint& paint) {
  const Vec3 at = kForward * z;
  const Outline side = {{-8, 1.9}, {-8, -2}, {-13, -3.2}, {-21, -9.5}, {-23, -9.5}, {-23, 1.9}};
  gun.Add(Tube({z - 10, z + 1}, 0, 1.45f, 10), Blued())
      .Add(Tube({z - 1.2f, z + 0.1f}, 0, 1.75f, 10), Parkerised())
      .Add(Plate(side, 1.9f, 0.7f).At(at), paint)
      .Engrave(Across({{-15, -2.6}, {-21, -7}, {-21, -2.6}}).At(at), 0.3f, Soot())
      .Engrave(Across({z - 21, z - 10}, {-1.3f, -1}), 0.15f, paint);
  ButtPad(gun, z - 23, {-9.8f, 2.1f});
}

void FoldingStock(Gun& gun, float z, const Paint& paint) {
  const Vec3 at = kForward * z;
  gun.Add(Bar({z - 3, z + 0.5f}, {-4, 1.8f}, 1.7f, 0.4f), paint)
      .Add(Bar({z - 23, z - 2}, {-1, 1.6f}, 1.4f, 0.6f), paint)
      .Add(Plate({{-2, -2}, {-2, -3.8}, {-22, -9.5}, {-22, -7.5}}, 1.1f, 0.4f).At(at), paint)
      .Add(Plate({{-14, 0}, {-12.5, 0}, {-14.5, -6.5}, {-16, -6.5}}, 0.8f, 0).At(at), paint)
      .Add(Bar({z - 24, z - 21}, {-10, 1.8f}, 1.6f, 0.5f), paint);
  Screws(gun, {{z - 1.3f, 0.4f}, {z - 1.3f, -2.6f}});
  ButtPad(gun, z - 24, {-10.2f, 2});
}

void SportingStock(Gun& gun, float z, Span y, const Paint& paint) {
  const float low = y.from;
  // Only the front end follows z; the other points are fixed, so z must stay above -4.7 to keep
  // that end ahead of the point at -4.2.
  const Outline side = {{z + 0.5f, y.to},   {-10.5, low + 1.9f}, {-13.5, low + 1.3f}, {-16, low + 2.5f},
                        {-35, low + 0.8f},  {-35, low - 10.5f},  {-14.5, low - 4.4f}, {-11, low - 5.6f},
                        {-7.8, low - 2.4f}, {-4.2, low - 0.3f},  {z + 0.5f, low}};
  gun.Add(Plate(side, 1.75f, 0.95f), paint)
      .Engrave(Across({{-6.2, low + 1.8f}, {-5.8, low}, {-10.8, low - 4}, {-12.4, low - 1}}), 0.04f,
               Chequered(paint));
  ButtPad(gun, -35, {low - 10.7f, low + 1});
  // Replaces the hold that Trigger sets, so this has to come after Trigger.
  gun.rightHand = {{0, low - 1, -6}, {36, 0, 0}};
}

void ButtPad(Gun& gun, float z, Span y) {
  gun.Add(Bar({z - 1.5f, z + 0.3f}, y, 2, 0.5f), Polymer(0x232426).Striped(0x0c0c0c, kUp * 0.9f, 0.3f, 0.7f));
}

void Bipod(Gun& gun, Vec2 pivot) {
  // The foot lies 17 behind the pivot and only 1.2 lower: the legs are folded back.
  const Vec3 top(-1.3f, pivot.y, pivot.x), foot = top + Vec3(-0.9f, -1.2f, -17);
  gun.Add(Bar({pivot.x - 1.4f, pivot.x + 1.4f}, {pivot.y - 0.9f, -0.5f}, 1.5f), Blued())
      .Pair(Peg(top, Lerp(top, foot, 0.6f), 0.6f, 6), Blued())
      .Pair(Peg(top, foot, 0.4f, 6), Steel())
      .Pair(Peg(Lerp(top, foot, 0.92f), Lerp(top, foot, 1.04f), 0.75f, 6), Polymer());
}

void Torch(Gun& gun, Vec3 front, const Paint& paint) {
  // Measured back from the front, so 0 is the end that shines and -10 the tail.
  const Outline profile = {{-10, 0.7}, {-9.4, 1.15}, {-3.6, 1.15}, {-2.6, 1.55}, {0, 1.55}};
  gun.Lone(Lathe(0, profile, 10).At(front), paint)
      .Engrave(Rod(front - kForward * 8.5f, front - kForward * 4.5f, 1.25f), 0.03f, Chequered(paint))
      .Stain(Ball(front - kForward * 10.2f, 0.55f), Plain(0xb3261c))
      .Stain(Rod(front - kForward * 0.1f, front + kForward, 1.2f), Neon(0xf4f1d0));
}

void Rail(Gun& gun, Span z, float y, const Paint& paint) {
  gun.Add(RailBar(z).At(kUp * y), paint).Add(RailTeeth(z).At(kUp * y), paint);
}

void SideRails(Gun& gun, Span z, float y, float halfWidth, const Paint& paint) {
  // Built upright as for Rail, then turned 90 degrees about z so that the teeth stand out from the
  // side.
  for (const Piece& piece : {RailBar(z), RailTeeth(z)})
    gun.Pair(piece.Turned({0, 0, 90}).At({-halfWidth, y, 0}), paint);
}

}  // namespace forge::guns
