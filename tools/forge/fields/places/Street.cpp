/*
 * Builds a town crossroads with an avenue leading away from the fort. Road decides for each spot
 * of the ground whether it is pavement or asphalt, from a kerb line and the two ends of the
 * crossing, and the markings in Asphalt are placed from those same constants. The solids come in
 * layers by distance: barricade, buildings, skyline, wrecked vehicles and street furniture, all
 * added to one site through a shared Builder. Their positions are plain numbers, so moving the
 * kerb or the crossing shifts the paint but none of the objects.
 */
#include "forge/fields/places/Places.h"
#include "forge/fields/things/Buildings.h"
#include "forge/fields/things/Fort.h"
#include "forge/fields/things/Vehicles.h"

// A crossroads at sunset, with an avenue running off towards the burning city centre.
namespace forge::fields {
namespace {

// Half the avenue's width, and the near and far side of the street that crosses it. The avenue
// runs along z with its middle at x = 0.
constexpr float kKerb = 215, kCrossingFrom = 330, kCrossingTo = 690;

Look Pavement(const Spot& spot) {
  const Course slab(spot.Plan(), {26, 26}, 0.9f, Vec2(spot.Blur()));
  return Look{Rgb(0x8c877c) * (0.82f + 0.3f * slab.chance)}.Shade(1 - 0.5f * slab.joint);
}

Look Asphalt(const Spot& spot) {
  const Vec3 p = spot.world;
  // Folding x at the middle makes each line below appear on both sides of the avenue.
  const float x = std::abs(p.x), blur = spot.Blur();
  Look look{Rgb(0x6a6866) *
            (1 + 0.1f * Noise(p / std::max(0.5f, spot.blur.x)) + 0.07f * Noise(p / Vec3(9, 1, 300)))};
  const Course repair(spot.Plan(), {70, 110}, 1, Vec2(blur));
  // Darkens just the panels whose random value falls under 0.14, along with their seams, so that a
  // few look patched.
  if (repair.chance < 0.14f) look.Shade(0.8f - 0.3f * repair.joint);

  // Lane lines break off between 235 and 770. That leaves 20 free in front of the near zebra
  // crossing and 15 behind the far one.
  const float paint = 0.85f - 0.75f * Blotches(p, 9, 0.36f),
              lanes = 1 - Band(p.z, kCrossingFrom - 95, kCrossingTo + 80, blur);
  // Two strips, at 255 to 320 and at 690 to 755, one on either side of the crossing street.
  const float zebra = Band(p.z, kCrossingFrom - 75, kCrossingFrom - 10, blur) +
                      Band(p.z, kCrossingTo, kCrossingTo + 65, blur);
  look.Coat(0xd8ac3c, paint * lanes * Band(x, 1.6f, 5, spot.blur.x));
  // The dashes are 45 long in every 90. The zebra bars use the unfolded x, so they run evenly
  // across the middle, and they stop 10 before the kerb.
  look.Coat(0xd6d2c6, paint * (lanes * Band(x, 104, 108, blur) * Bars(p.z, 90, 45, blur) +
                               zebra * Bars(p.x + 8, 32, 16, blur) * (x < kKerb - 10)));
  const float manhole = glm::distance(spot.Plan(), Vec2(-58, 205));
  return look.Coat(Rgb(0x4a4038) * (1 - 0.5f * Bars(manhole, 3, 1, blur)), Below(manhole, 12.8f, blur));
}

Look Road(const Spot& spot) {
  const Vec3 p = spot.world;
  constexpr float kCorner = 50;
  // How far the spot lies beyond the kerb and beyond the crossing. Pavement needs both to be
  // positive, which leaves four blocks at the corners.
  const Vec2 inset(std::abs(p.x) - kKerb, std::max(kCrossingFrom - p.z, p.z - kCrossingTo));
  // A signed distance with corners rounded to a radius of 50, positive on the pavement and never
  // above 50. With an inset of (10, 100) it is 10; with (10, 10) it is 50 - 56.6 = -6.6, so the
  // tip of the corner belongs to the road.
  const float onPavement = kCorner - glm::length(glm::max(kCorner - inset, 0.f));
  Look look = onPavement > 0 ? Pavement(spot) : Asphalt(spot);
  // The same distance gives a pale kerbstone on the first 6 of pavement and a dark gutter on the
  // last 5 of road.
  look.Coat(0xb0aa9c, Band(onPavement, 0, 6, spot.Blur()))
      .Shade(1 - 0.6f * Band(onPavement, -5, 0, spot.Blur() + 2));
  const float cracks = Veins(p / 48.f + 0.06f * Noise(p / 4.f), 0.022f) * Ramp(-0.2f, 0.3f, Noise(p / 110.f));
  look.Shade((1 + 0.2f * Fractal(p / 70.f)) * (1 - 0.65f * cracks));
  return look.Coat(0x9a8c74, 0.45f * Blotches(p + 77.f, 120, 0.3f, 0.3f));
}

void Barricade(const Builder& b) {
  const auto piece = [](const Builder& at, int i) {
    // Numbers divisible by three are road blocks with wire, 1 and 4 are planks and the rest sheets
    // of iron.
    if (i % 3 == 0) {
      RoadBlock(at, 31, 16, i == 3 ? 0xd8a020 : 0xb03020);
      // Placed 2 below the top of the block, which is 16 high, so that the coil doesn't hover.
      WireCoil(at.At({0, 14, 0}));
    } else if (i == 1 || i == 4) {
      PlankBarrier(at, i == 1 ? 0x9a8460 : 0xa89a80);
    } else {
      SheetBarrier(at, i == 2 ? 0x3c6a80 : 0x8a3a2a);
    }
  };
  const auto flank = [](const Builder& at, int i) {
    RoadBlock(at, 44, 22, 0xb03020);
    if (i > 1) Fence(at.At({0, 0, 8}), 46, 52);
  };
  Fort(b, {piece, Matter::Earth, flank, Concrete(), 0xa8946a, "STILL ALIVE"});
  BurningBarrel(b.Around(-44, 178));
  Barrel(b.Around(40, 100), 0x2c5a78);
  Crate(b.Around(-38, 98, 20), {20, 15, 16});
  Tyre(b.Around(24, 104));
  Pallet(b.Around(-14, 96, 25));
}

void Blocks(const Builder& b) {
  const Finish red = Masonry(0x96543e), brown = Masonry(0x84684e), grey = Concrete(0x8a8c8c);
  Build(b.At({-440, 0, 760}), {6, 5, 4, red, "PHARMACY", 0x2a6a4a, true, true});
  Build(b.At({410, 0, 760}), {5, 5, 3, Plaster(0xc0a880), "DINER", 0xa02c24});
  Build(b.At({-280, 0, 1190}, -90), {5, 4, 6, brown, "LOANS", 0x24406a});
  Build(b.At({280, 0, 1210}, 90), {5, 4, 4, red, "BOOKS", 0x3a3a3a, true});
  Build(b.At({-280, 0, 1560}, -90), {6, 4, 4, Plaster(0x9aa49a), {}, 0, true});
  Build(b.At({280, 0, 1620}, 90), {6, 4, 7, grey});
  Build(b.At({-800, 0, 770}), {6, 4, 5, Plaster(0x8c9aa0), "LAUNDRY", 0x2a4a7a});
  Build(b.At({900, 0, 780}), {5, 4, 2, brown, "GARAGE", 0x8a6a1c, true});
  Build(b.At({-430, 0, 90}, -90), {6, 6, 4, Plaster(0xb89a70), "GROCERY", 0x7a2a22});
  Build(b.At({450, 0, 80}, 90), {6, 6, 3, red, "HARDWARE", 0x24485a, true});
  Build(b.At({-1250, 0, 480}, -90), {8, 3, 5, brown});
  Build(b.At({1350, 0, 420}, 90), {7, 3, 4, grey, {}, 0, true});
  // Closes the view behind the fort with three fronts turned to face it; the middle one differs in
  // size and material.
  for (const float x : {-390, 0, 390})
    Build(b.At({x, 0, -300}, 180), {7, 2, x == 0 ? 5 : 4, x == 0 ? grey : brown});

  Billboard(b.At({400, 235, 790}, 12), 30,
            Flat(0xd8cfb4)
                .With(Painted(0xa8281e, {0, 18}, {100, 20}))
                .With(Lettered("STAY INSIDE", 0xf0e8d4, {0, 17}, 28))
                .With(Lettered("HELP IS ON ITS WAY", 0x24262a, {0, -19}, 18)));
  const Builder sign = b.At({-250, 110, 752});
  Finish neon = Steel(0x2a2226);
  // Each round wraps the finish made so far, so all five letters end up on one box, 29 apart from
  // 135 down to 19. The E is the odd one out, with 0 where the others pass 1.
  for (int i = 0; i < 5; ++i)
    neon = neon.With(
        Lettered(std::string_view("HOTEL").substr(i, 1), 0xff4a3a, {0, 135 - i * 29}, 23, i == 3 ? 0 : 1));
  sign.Box({}, {34, 154, 8}, neon);
  sign.Lamp({0, 70, -30}, {1.2f, 0.2f, 0.15f}, 170);
  Blaze(b.At({-400, 300, 790}), 6);
  SmokeColumn(b.At({-420, 360, 830}), 1.3f);
}

void Distance(const Builder& b) {
  // The three skylines leave the bearings from -4 to 9 open. The leaning tower stands in that gap,
  // at about -1, in line with the avenue.
  Skyline(b, -62, -4, 2300, 1000);
  Skyline(b, 9, 24, 2400, 900);
  Skyline(b, 24, 80, 2500, 480);
  // Leaning by 9 degrees lifts one side of the 250 wide base by about 20. Sinking the tower by 30
  // keeps that side in the ground.
  Highrise(b.At({-40, -30, 2700}, {0, 20, -9}), {250, 1150, 220});
  // A broken flyover.
  for (const auto& [x, tilt] : {std::pair(-215.f, 0.f), {170.f, 24.f}})
    b.At({x, 150 - tilt * 2.7f, 1400}, {0, 0, -tilt}).Box({}, {330, 30, 90}, Concrete());
  // Carries the level half of the flyover, whose underside is at 150. The other half is lowered to
  // 85 and tilted by 24 degrees, so its near end stays at about 152 while its far end drops to 18.
  b.Box({-130, 0, 1400}, {30, 150, 50}, Concrete());
  SmokeColumn(b.At({380, 250, 1900}), 2.6f);
}

void Wrecks(const Builder& b) {
  // The bus, both lorries and the container stand at the bearings where Places.h wants cover for
  // the enemies. The police car and the burning one are nearer, but outside the 42 degrees to be
  // kept free.
  Bus(b.Around(-14, 560, -36));
  Lorry(b.Around(14, 530, 168), Steel(0xc8c8c0),
        Steel(0xd0cec4)
            .With(Painted(0xb8281e, {0, 14}, {200, 3}))
            .With(OnSides(Lettered("AMBULANCE", 0xb8281e, {0, 31}, 13))));
  Container(b.Around(35, 525, -32), 0x34607a, "RELIEF");
  Lorry(b.Around(-36, 525, 24), Steel(0x7a2a22),
        Corrugated(0x9a968a).With(OnSides(Daubed("THEY BITE", 0x8a1410, {0, 28}, 17))));
  PoliceCar(b.Around(47, 330, -28));
  // The car and its fire share this frame, so they move and turn together.
  const Builder burnt = b.Around(-50, 350, 35);
  Car(burnt, Steel(0x5a4a40, 0.7f).With(Scorched(0.55f)));
  Blaze(burnt.At({-32, 22, 0}), 2);
  Car(b.At({60, 0, 860}, 60), Steel(0xc8a028));
  // Turned over by 180 degrees, which puts the body below its origin; the height of 38 brings it
  // back above the road.
  Car(b.At({-110, 38, 1040}, {180, 25, 0}), Steel(0x4a6a5a, 0.5f));
  Car(b.At({150, 0, 1150}, 100), Steel(0x8a8c90));
  Car(b.At({250, 0, 30}, 80), Steel(0x3a5a7a));
  Car(b.At({-640, 0, 480}, 10), Steel(0x7a3a2a));
  BurningBarrel(b.At({-20, 0, 740}));
}

void Furniture(const Builder& b) {
  StreetLamp(b.At({-240, 0, 255}, -90), false);
  StreetLamp(b.At({262, 0, 275}, 90), true);
  // The two rows differ on purpose at single lamps: the right one at 1000 leans by 14 degrees, and
  // the flag is set for one lamp on each side.
  for (const float z : {720, 1000, 1290}) {
    StreetLamp(b.At({-228, 0, z}, -90), z == 1000);
    StreetLamp(b.At({228, 0, z}, {z == 1000 ? -14 : 0, 90, 0}), z == 720);
  }
  PoleLine(b, {{-330, 0, -120}, {-340, 0, 300}, {-330, 0, 715}}, 215);
  // Starts beside the last pole of the line above, close to its top, and carries the wire on
  // across the avenue.
  Cable(b, {-330, 212, 715}, {275, 225, 760}, 46);
  Cable(b, {-272, 280, 900}, {272, 215, 930}, 40);

  const Builder gantry = b.At({0, 0, 700});
  const Finish iron = Steel(0x3c4040);
  gantry.Rod({200, 0, 0}, {200, 160, 0}, 4, iron, 5);
  // The arm reaches past the middle of the road, to x = -20, because the traffic light hangs at x
  // = 0.
  gantry.Rod({200, 150, 0}, {-20, 158, 0}, 2.6f, iron);
  gantry.At({95, 150, -4}, {0, 0, 7})
      .Box({0, -20, 0}, {112, 40, 2},
           Steel(0x1f6a44, 0.15f)
               .With(Lettered("EVACUATION", 0xe8e8e0, {0, 7}, 16))
               .With(Daubed("TOO LATE", 0xc81c14, {4, -10}, 13)));
  gantry.Box({0, 124, 0}, {11, 32, 9},
             Steel(0x9a7a1c).With(Glazed({0, 131}, {6, 6}, 1)).With(Glazed({0, 140}, {6, 6}, 1)));
  // The topmost of three lamps and the one that glows; the two below it, at 131 and 140, are just
  // glass.
  Halo(gantry.At({0, 150, -4}), {1.5f, 0.15f, 0.1f}, 16);
  Signpost(b.At({-232, 0, 205}, {0, -35, 5}), 72, {40, 24},
           Steel(0xd8b02c)
               .With(Lettered("QUARANTINE", 0x1a1a1a, {0, 4}, 8))
               .With(Lettered("ZONE 4", 0x1a1a1a, {0, -6}, 7)));

  // Heaps of 26 height keep out of the field of fire: those nearer than 430 lie at bearings beyond
  // 60, the others at 690 or more.
  for (const Vec2& heap : {Vec2(-24, 690), {24, 760}, {-64, 420}, {66, 430}, {48, 720}, {3, 1330}})
    Rubble(b.Around(heap.x, heap.y), 55, 26, Masonry(0x96543e));
  // These may lie in the open ground before the fort because they are just 5 high.
  for (const Vec2& heap : {Vec2(-27, 400), {22, 390}, {36, 230}, {-6, 455}})
    Rubble(b.Around(heap.x, heap.y), 17, 5, Concrete());
  for (const Vec2& cone : {Vec2(27, 300), {33, 345}, {-36, 255}, {3, 440}})
    TrafficCone(b.Around(cone.x, cone.y, 30));
  Tyre(b.Loose().Around(-19, 250));
  RoadBlock(b.Around(56, 250, 20), 50, 20, 0xb03020);
  Hedgehog(b.Around(-58, 225));
  Hedgehog(b.Around(45, 195, 40));
  b.At({-330, 0, 130}, 80).Box({0, 3, 0}, {58, 32, 32}, Corrugated(0x2f5a3c, 0.4f, 12), 2);
}

}  // namespace

Site Street() {
  Site site{{.sunBearing = 62,
             .sunElevation = 18,
             .sunLight = {0.95f, 0.62f, 0.3f},
             .skyLight = {0.62f, 0.68f, 0.82f},
             .groundLight = {0.42f, 0.38f, 0.38f},
             .fog = 0x7c7478,
             .zenith = 0x232f48,
             .glare = 0xff9c48,
             .cloud = 0x35323f,
             .overcast = 0.52f,
             .mist = 0.2f}};
  const Builder b(site);
  // Litter and puddles are laid over the finished road look, so they cover paint, kerb and
  // pavement alike.
  Ground(b, Finish{Road}.With(Littered(0.035f)).With(Puddled(0.24f)));
  Barricade(b);
  Blocks(b);
  Distance(b);
  Wrecks(b);
  Furniture(b);
  return site;
}

}  // namespace forge::fields
