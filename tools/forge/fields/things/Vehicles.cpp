/*
 * Models road and rail vehicles from a few boxes, lathed shapes and extruded side views, and
 * paints on details such as windows, seams, grilles and wheel arches. Vehicles lie along x, and
 * those with a front have it at negative x, which Lamps relies on to tell nose from tail. Touches
 * are applied in the order they are added, so later ones cover earlier ones. They work in the
 * builder's coordinates and not in those of the single solid, so the numbers in a finish have to
 * agree with the geometry beside it.
 */
#include "forge/fields/things/Vehicles.h"

#include "forge/kit/Solids.h"

namespace forge::fields {
namespace {

/// A side view drawn out to `width` at the height `waist`, and narrower by `tuck` for each unit above it.
void Hull(const Builder& b, const std::vector<Vec2>& outline, float width, float waist, float tuck,
          const Finish& finish) {
  // Moves each side towards the middle by the height above the waist times `tuck`, and outwards
  // below it. The car's body, 44 wide with waist 14 and tuck 0.08, loses 0.84 a side at height
  // 24.5 and gains 0.64 at height 6.
  const Mesh hull = ExtrudedMesh(outline, -width / 2, width / 2).Changed([&](Vertex& vertex) {
    vertex.position.z -= glm::sign(vertex.position.z) * (vertex.position.y - waist) * tuck;
  });
  b.Add(hull.Smoothed(35), finish);
}

// The absolute value mirrors the arch, so one `x` serves front and rear. Black reaches 2.2 beyond
// the wheel and the brighter tone 3.4, which leaves a light lip 1.2 wide.
Finish::Touch WheelArches(float x, float radius) {
  return OnSides([=](Look& look, const Spot& spot) {
    const float off = glm::distance(Vec2(std::abs(spot.local.x), spot.local.y), Vec2(x, radius));
    look.Shade(1 + 0.3f * Below(off, radius + 3.4f, spot.Blur()))
        .Coat(0x080808, Below(off, radius + 2.2f, spot.Blur()));
  });
}

/// Lamps and a grille on the nose, red lamps on the tail.
Finish::Touch Lamps(float height, float apart) {
  return OnEnds([=](Look& look, const Spot& spot) {
    const Vec2 at(std::abs(spot.local.z), spot.local.y);
    const bool nose = spot.facing.x < 0;
    // The absolute value of z makes one patch into a pair of lamps.
    look.Coat(nose ? 0xe0dcc0 : 0x9a1810, Patch(at, {apart, height}, {3.6f, 2}, spot.blur));
    // `nose` counts as 0 or 1 here, so the tail gets no grille. The grille ends 5 short of the
    // lamps' centres, and as a lamp is 3.6 to each side, 1.4 of paint stays between them; `apart`
    // has to be more than 5.
    look.Coat(0x101010, nose * Patch(at, {0, height}, {apart - 5, 2.6f}, spot.blur) *
                            (1 - Bars(at.y, 1.6f, 0.5f, spot.blur.y)));
  });
}

// One seam begins at `start` and the rest follow in both directions: a period of 27 from 13 gives
// -14, 13, 40 and so on.
Finish::Touch Seams(float period, float start = 0) {
  return OnSides([=](Look& look, const Spot& spot) {
    look.Shade(1 - 0.55f * Bars(spot.local.x - start, period, 0.7f, spot.blur.x));
  });
}

/// Turns a mesh that was made about the y axis to lie along x.
Mesh AlongX(const Mesh& mesh, Vec3 center) { return mesh.Placed(center, FromEuler({0, 0, 90})); }

void Underframe(const Builder& b, float length) {
  const Finish iron = Steel(0x2a2826, 0.45f);
  // The top of this frame is at 26. What stands on it starts there or slightly lower, so that no
  // gap shows.
  b.Box({0, 20, 0}, {length + 14, 6, 56}, iron);
  for (const float end : {-1, 1}) {
    // Centres each set of wheels 38 in from the end. For a length of 210 that is 67, with axles at
    // 50 and 84 on either side of the middle.
    const float x = end * (length / 2 - 38);
    b.Box({x, 9, 0}, {40, 7, 50}, iron);
    for (const float offset : {-17, 17}) Axle(b.At({0, 2, 0}), x + offset, 10, 44, iron);
  }
  // Nobody crawls underneath.
  b.Box({}, {length - 30, 20, 26}, Flat(0x141210));
}

}  // namespace

// `track` is measured between the outer faces of the wheels, and the treads run 6 inwards from
// there. Each wheel is a lathed shape closed only at its outer end, so the turn of 90 degrees
// takes the sign of the side to keep the closed face outwards.
void Axle(const Builder& b, float x, float radius, float track, const Finish& rim) {
  const Finish wheel = rim.With([radius](Look& look, const Spot& spot) {
    // Distances are shares of the radius, so the blur is divided by it too. The pale disc has a
    // ring of six darker holes, one for each 60 degrees.
    const float off = glm::length(spot.Plan()) / radius, blur = spot.Blur() / radius;
    look.Coat(0x6c6860, Band(off, 0.18f, 0.56f, blur) * (1 - 0.7f * Band(off, 0.32f, 0.44f, blur) *
                                                                 Bars(BearingOf(spot.local), 60, 28, 9)));
  });
  for (const float side : {-1, 1})
    b.At({x, radius, side * track / 2}, {side * 90, 0, 0})
        .Lathe({{radius, -6}, {radius, 0}, {0, 0}}, 10, wheel);
}

void Car(const Builder& b, const Finish& paint) {
  const Finish body =
      paint.With(WheelArches(33, 8)).With(Lamps(17, 15)).With(OnSides([](Look& look, const Spot& spot) {
        const Vec2 at(spot.local.x, spot.local.y);
        // The bars fall at -21, 1 and 23, and the limit of 25 drops the rest, leaving the outlines
        // of two doors.
        look.Shade(0.8f + 0.35f * Ramp(8, 22, at.y) -
                   0.5f * Bars(at.x + 21, 22, 0.6f, spot.blur.x) * (std::abs(at.x) < 25));
        // Stops at 22 because the black of the wheel arches begins at 33 - 8 - 2.2 = 22.8.
        look.Coat(0x1c1c1c, 0.8f * Band(at.y, 12, 13.2f, spot.blur.y) * (std::abs(at.x) < 22));
      }));
  Hull(b,
       {{-53, 6}, {-55, 13}, {-54, 20}, {-46, 22.5f}, {-24, 24.5f}, {38, 24.5f}, {53, 23}, {55, 13}, {51, 6}},
       44, 14, 0.08f, body);
  // Starts at 24, half a unit inside the body, whose top is at 24.5, so the two join without a
  // gap.
  Hull(b, {{-25, 24}, {-11, 36.5f}, {4, 37.5f}, {23, 36.5f}, {37, 24}}, 41, 24, 0.3f,
       paint.With([](Look& look, const Spot& spot) {
         const Vec3 p = spot.local;
         const float rise = p.y - 24, blur = spot.Blur();
         // On the sides the glass narrows by 1.1 per unit of height, close to the slant of the
         // outline, which runs 14 along for 12.5 up; a post from 2 to 4.6 divides it. In front and
         // behind it narrows by 0.3, the tuck given to Hull.
         const float pane =
             std::abs(spot.facing.z) > 0.6f
                 ? Band(p.x, -22 + rise * 1.1f, 33 - rise * 1.1f, blur) * (1 - Band(p.x, 2, 4.6f, blur))
                 : Below(std::abs(p.z), 18 - rise * 0.3f, blur);
         // `whole` is 0 in the blotches that stand for broken glass: they stay dark but lose their
         // reflection.
         const float glass = pane * Band(rise, 1.4f, 11, blur),
                     whole = 1 - Blotches(spot.world, 9, 0.35f, 0.02f);
         look.Coat(0x0c1013, glass).mirror = glass * whole * 0.35f;
       }));
  for (const float x : {-55, 54}) b.Box({x, 8, 0}, {4, 4, 45}, Steel(0x77797a));
  // Position and radius repeat those given to WheelArches above; change them together.
  for (const float x : {-33, 33}) Axle(b, x, 8, 46);
}

// Its markings go on before Car adds its own touches, so the door seams, arches and windows are
// drawn over them.
void PoliceCar(const Builder& b) {
  Car(b, Steel(0x1e2126, 0.1f)
             .With(OnSides(Painted(0xe0e0da, {0, 16}, {22, 8.5f})))
             .With(OnSides(Lettered("POLICE", 0x14161c, {0, 18.5f}, 7))));
  for (const auto& [z, color] : {std::pair(-7.f, Vec3(1.5f, 0.1f, 0.08f)), {7.f, Vec3(0.15f, 0.4f, 1.6f)}}) {
    b.Box({4, 37.5f, z}, {5, 3, 12}, Glowing(color));
    // Four times the offset puts the light at z 28 to either side, clear of the roof and of the
    // body, which is 22 to a side.
    b.Lamp({4, 50, z * 4}, color * 0.6f, 120);
    Halo(b.At({4, 39, z}), color, 15);
  }
}

void Bus(const Builder& b) {
  // The seams keep the pitch of the side windows, 22 of pane and 5 of gap making 27. The soot goes
  // on last so that it covers glass and lettering as well.
  const Finish paint = Steel(0xc8962c, 0.3f)
                           .With(Painted(0x24211c, {0, 33}, {200, 1.3f}))
                           .With(Painted(0x24211c, {0, 20}, {200, 1}))
                           .With(Seams(27, 13))
                           .With(OnSides(Glazed({0, 51}, {22, 20}, 8, 5)))
                           .With(OnEnds(Glazed({0, 51}, {24, 22}, 2)))
                           .With(OnSides(Lettered("CITY TRANSIT", 0x24211c, {0, 26.5f}, 8)))
                           .With(WheelArches(72, 12))
                           .With(Lamps(22, 21))
                           .With(Scorched(0.3f));
  b.Box({0, 8, 0}, {232, 66, 60}, paint, 5);
  for (const float x : {-50, 40}) b.Box({x, 74, 0}, {34, 5, 30}, Steel(0x8a8578));
  for (const float x : {-117, 117}) b.Box({x, 9, 0}, {5, 6, 60}, Steel(0x2c2c2c));
  for (const float x : {-72, 72}) Axle(b, x, 12, 62);
}

void Lorry(const Builder& b, const Finish& cab, const Finish& load) {
  Hull(b, {{-82, 14}, {-83, 34}, {-79, 38}, {-58, 40}, {-51, 61}, {-26, 62}, {-26, 14}}, 52, 30, 0.06f,
       cab.With(WheelArches(60, 12)).With(Lamps(28, 19)).With([](Look& look, const Spot& spot) {
         const bool side = std::abs(spot.facing.z) > 0.6f;
         // The height band leaves the roof unglazed. Seen from the front, the glass starts 1 from
         // the middle, which leaves a post 2 wide.
         const float glass = Band(spot.local.y, 43, 57, spot.blur.y) *
                             (side ? Band(spot.local.x, -50, -32, spot.blur.x)
                                   : Band(std::abs(spot.local.z), 1, 21, spot.blur.x));
         look.Coat(0x0c1013, glass).mirror = glass * 0.3f;
       }));
  // Moves the builder and not just the box, so that `load` is painted from the middle of its own
  // base.
  b.At({30, 24, 0}).Box({}, {108, 52, 58}, load, 4);
  b.Box({0, 12, 0}, {172, 11, 44}, Steel(0x242220));
  for (const float x : {-60, 32, 59}) Axle(b, x, 12, 57);
}

void Tank(const Builder& b) {
  const Finish armour = Steel(0x5e6844, 0.15f).With(Camouflaged());
  b.Slab({{-70, 10}, {-80, 24}, {-52, 37}, {72, 37}, {76, 14}}, 56, armour);
  // Flat sides get painted wheels and everything else the bars of the tread. The wheels are 22
  // apart, at 11, 33 and 55 to either side of the middle, and with a radius of 9.5 they leave 3
  // between them.
  const Finish track = Steel(0x2c2a26, 0.5f).With([](Look& look, const Spot& spot) {
    if (std::abs(spot.facing.z) < 0.6f)
      return void(look.Shade(1.4f - Bars(spot.local.x + spot.local.y, 5, 2, spot.Blur())));
    const float off = glm::length(Vec2(Repeat(spot.local.x + 11, 22), spot.local.y - 12));
    look.Shade(0.4f).Coat(0x565e40,
                          Below(off, 9.5f, spot.Blur()) * (1 - 0.6f * Band(off, 3, 6.5f, spot.Blur())));
  });
  for (const float z : {-35, 35}) {
    b.At({0, 0, z}).Slab({{-60, 0}, {-78, 15}, {-72, 25}, {72, 25}, {78, 15}, {62, 0}}, 16, track);
    b.Box({0, 24, z}, {156, 7, 19}, armour.With(Seams(26)));
  }
  // Hatch, gun and aerial all hang on this builder, so its turn of 28 degrees carries them along.
  // The second rod of the gun has to start where the first one ends.
  const Builder turret = b.At({4, 37, 0}, 28);
  Hull(turret, {{-32, 0}, {-40, 8}, {-24, 22}, {34, 22}, {44, 16}, {38, 0}}, 58, 0, 0.35f,
       armour.With(OnSides(Lettered("317", 0xdad6c4, {0, 11}, 10))));
  turret.Rod({-34, 11, 0}, {-58, 14, 0}, 5, armour, 6, 3.6f);
  turret.Rod({-58, 14, 0}, {-132, 23, 0}, 2.8f, armour, 6, 2.2f);
  turret.At({12, 22, 8}).Lathe({{9, 0}, {8, 5}, {0, 6}}, 7, armour);
  Cable(turret, {32, 22, -14}, {38, 85, -14}, 0, 0.6f);
}

void Container(const Builder& b, int hex, std::string_view line) {
  const Finish ribbed = Corrugated(hex, 0.25f, 7), plain = Steel(hex, 0.35f);
  // Within 3 of an edge this replaces the whole look with the unribbed finish, giving a plain
  // frame. Anything painted earlier would be lost there, so the lettering comes after it.
  const Finish walls = ribbed.With([plain](Look& look, const Spot& spot) {
    if (spot.FromEdge() < 3) look = plain.look(spot).Shade(0.75f);
  });
  b.Box({}, {150, 62, 60},
        walls.With(OnSides(Lettered(line, 0xe4e0d4, {0, 34}, 20)))
            .With(OnEnds([](Look& look, const Spot& spot) {
              // The offset of 7 puts bars at -7 and 6, each 1.2 wide, almost evenly about the dark
              // gap between the doors.
              look.Coat(0xa0a09a, 0.8f * Bars(spot.local.z + 7, 13, 1.2f, spot.blur.x))
                  .Shade(1 - 0.7f * Band(spot.local.z, -0.5f, 0.5f, spot.blur.x));
            })));
}

void Boxcar(const Builder& b, int hex, std::string_view mark) {
  Underframe(b, 210);
  const Finish boards = Timber(hex, 6).With(Grimy());
  b.Box(
      {0, 26, 0}, {210, 62, 64},
      boards
          .With([](Look& look, const Spot& spot) {
            const Vec2 at = spot.Elevation();
            // Draws slanting braces as a zigzag: 26 high at multiples of 70 and, 35 further on, 35
            // * 1.77 + 26 = 88, the top of the wall. The middle 35 to each side is left out for
            // the door.
            const float brace = Band(std::abs(Repeat(at.x, 70)) * 1.77f + 26 - at.y, -3, 3, spot.Blur() * 2);
            look.Coat(0x2e2622,
                      0.8f * std::max(Bars(at.x + 1.5f, 35, 3, spot.blur.x), brace * (std::abs(at.x) > 35)));
          })
          .With(OnSides(Lettered(mark, 0xe0dac8, {-68, 74}, 12))));
  b.Box({0, 28, 0}, {52, 56, 68}, Corrugated(hex, 0.5f, 6));
  // The profile is extruded along z, so it is turned by 90 degrees to run the length of the wagon.
  // At 216 by 70 it overhangs the body by 3 all round.
  b.Add(ExtrudedMesh({{-35, 88}, {-18, 95}, {18, 95}, {35, 88}}, -108, 108).Placed({}, FromEuler({0, 90, 0})),
        Steel(0x55524e, 0.5f));
}

void TankWagon(const Builder& b, int hex) {
  Underframe(b, 200);
  const Finish shell =
      Steel(hex, 0.3f).With(Seams(47, 23)).With(OnSides(Lettered("FLAMMABLE", 0xb02c1c, {0, 55}, 13)));
  // The profile starts and ends at radius 0, which closes the barrel at both ends.
  b.Add(AlongX(LatheMesh({{0, -102}, {20, -98}, {30, -88}, {30, 88}, {20, 98}, {0, 102}}, 10), {0, 55, 0}),
        shell);
  // Starts at 82, below the barrel's top near 85, so that the flat rim sinks into the curve.
  b.At({0, 82, 0}).Lathe({{11, 0}, {11, 11}, {0, 14}}, 7, Steel(hex, 0.5f));
  b.Sheet({52, 24, -32}, {11, 62}, Lattice(0x24211e));
}

void Locomotive(const Builder& b, int hex) {
  Underframe(b, 260);
  const Finish paint = Steel(hex, 0.2f)
                           .With(OnSides(Painted(0xd8b03a, {0, 40}, {200, 4})))
                           .With(OnEnds(Chevrons(0xd8b03a, 26, 50, 16)));
  // The engine housing, cab and nose overlap by 3 or 4 along x, which hides the joints. The cab's
  // windows are not confined to its sides, so its front and back have them too.
  b.Box({36, 24, 0}, {186, 62, 48}, paint.With(Seams(23)).With(OnSides(Glazed({0, 72}, {16, 9}, 12, 7))), 4);
  b.Box({-78, 24, 0}, {50, 76, 64}, paint.With(Glazed({0, 82}, {20, 16}, 11, 6, 1)), 4);
  b.Box({-116, 24, 0}, {32, 42, 48}, paint, 4);
  b.Box({-133, 54, 0}, {3, 8, 10}, Glowing({2, 1.9f, 1.4f}));
  for (const float x : {0, 50, 90}) b.At({x, 86, 0}).Lathe({{12, 0}, {11, 6}, {0, 6}}, 7, Steel(0x242424));
}

}  // namespace forge::fields
