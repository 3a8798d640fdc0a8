/*
 * Dresses a Figure by coating its trunk and arms with layers cut from simple solids, or by adding
 * separate pieces to them. Each garment changes the sculptures in place and returns the figure, so
 * calls chain, and those that use Front or Back measure the surface with what is already worn. The
 * order of calls therefore decides what lies on top. Garments are cut at the sculpting heights,
 * before the legs are shortened, and follow the build through its widths, girths, muscle and fat.
 */
#include "forge/creatures/humanoid/Figure.h"

namespace forge::creatures {
namespace {

// Coat thicknesses of shirt and jacket; the jacket's is the greater.
constexpr float kThin = 0.16f, kThick = 0.34f;
/// Deeper and wider than any trunk.
constexpr float kThrough = 14;

Shape Frayed(const Shape& region, float depth = 0.9f) { return region.Ragged(depth, {0.8f, 2.2f, 0.8f}); }

// Keeps the half with positive z, so that an opening or a bib leaves the back alone.
Shape InFront(const Shape& region) { return region.Within(Beyond({}, kForward)); }

/// A block numeral as it reads from the front, through the whole body.
Shape Digit(int digit, Vec2 center) {
  // Bit i of an entry lights the bar at middles[i]. For 1 the entry 0x06 has bits 1 and 2, the two
  // bars at negative x, which is the right-hand side for someone facing the figure. `digit` must
  // be from 0 to 9.
  constexpr int kSegments[] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
  const Vec2 middles[] = {{0, 2}, {-1, 1}, {-1, -1}, {0, -2}, {1, -1}, {1, 1}, {0, 0}};
  constexpr float kStep = 0.85f, kStroke = 0.36f;
  // Starts empty so that the first lit bar becomes the shape and later ones join it. Each entry of
  // the table lights at least two bars, so there is a value to return.
  std::optional<Shape> shape;
  for (int i = 0; i < 7; ++i) {
    if (!(kSegments[digit] >> i & 1)) continue;
    const Vec2 half = (middles[i].x == 0 ? Vec2(kStep, 0) : Vec2(0, kStep)) + kStroke;
    // The block reaches from z 0 to kThrough, so the numeral marks the front half of the trunk.
    const Shape bar = Block({center + middles[i] * kStep, kThrough / 2}, {half, kThrough / 2});
    shape = shape ? shape->With(bar) : bar;
  }
  return *shape;
}

}  // namespace

Shape Figure::NeckHole(float depth) const {
  // A greater depth moves the lower end both down and forward, which opens the neckline on the
  // chest while the upper end stays at the neck. Depth 1 starts at height 35.9, depth 2.4 at 34.5.
  return Limb({0, 36.9f - depth, 2 + depth + build.neck.z * 0.4f}, 1.3f, build.neck + Vec3(0, 0.3f, -0.4f),
              2.3f + build.muscle);
}

void Figure::Sleeves(const Paint& paint, float length, float thickness) {
  if (length == kNoSleeve) return;
  for (const int side : kSides) {
    // No two sleeves of the dead are torn alike.
    const float end = side == kSides[seed_ % 2] ? length : length * 0.8f;
    // Arms hang down from the origin, so a length becomes a negative height. A short sleeve of 5
    // ends at -5 on one arm and -4 on the other; the 9 clears the shoulder.
    Arm(side).Coat(Frayed(Layer(-end, 9), 0.7f), thickness + 0.06f, paint);
  }
}

Figure& Figure::Trousers(const Paint& paint, float leftHem, float rightHem) {
  const Shape holes = Blotches({2.4f, 2, 2.4f}, 0.15f, seed_);
  // A fat build wears its trousers under the belly, at 22.6 instead of 24.6. Belt makes the same
  // choice, so that it covers this edge; change both together.
  const float top = build.fat > 0 ? kHipY + 0.6f : kWaistY - 0.4f;
  for (const int side : kSides) {
    const float hem = side == kLeftSide ? leftHem : rightHem, x = build.hips * Outward(side);
    // Only the hem is frayed, the waist is cut straight. Each leg reaches a little past the
    // middle, by 2% of the hip offset, so that the two halves meet without a slit.
    const Shape leg =
        Frayed(Layer(hem, 40)).Within(Layer(0, top)).Within(Beyond({-x * 0.02f, 0, 0}, {x, 0, 0}));
    // Cloth hangs straight past the shin instead of clinging to it.
    if (hem < 6) {
      // The filler goes on before the coat below, which then wraps it together with the shin.
      // Shorter trousers skip it and leave the shin's shape as it is.
      trunk.On(kCalf + side)
          .Add(
              Rod({x * 1.17f, kKneeY - 1, 0.2f}, {x * 1.29f, hem + 0.5f, -0.2f}, 1.3f * build.legGirth, 0.4f),
              skin, 0.5f);
    }
    trunk.Coat(leg.Without(holes), 0.24f, paint);
  }
  return *this;
}

Figure& Figure::Shoes(int hex, float top) {
  trunk
      .Coat(Layer(-1, top), top > 4 ? 0.42f : 0.28f,
            Mottled(hex, hex, 1).Patched(0x4a4034, 1, 0.3f, 0.4f).Shiny(0.14f))
      .Coat(Layer(-1, 0.45f), 0.12f, Plain(0x1e1b19));
  return *this;
}

Figure& Figure::Belt(int hex) {
  const float y = build.fat > 0 ? kHipY + 0.4f : kWaistY - 0.9f;
  trunk.Coat(Layer(y - 0.55f, y + 0.55f), 0.2f, Plain(hex).Worn(0.4f, 0x8a7a60));
  // The buckle is placed after the strap is coated, so Front finds the surface of the strap and
  // not the cloth beneath.
  trunk.On(kPelvis).Add(Block(Front(0, y), {0.8f, 0.62f, 0.2f}, 0.12f), Metal(0xc8b070));
  return *this;
}

Figure& Figure::Shirt(const Paint& paint, float sleeve, float hem, float torn) {
  // Without sleeves the neckline is deeper, and an egg at each shoulder cuts the armholes. The
  // offset on the seed keeps the shirt's holes from repeating those of the trousers.
  Shape cloth = Frayed(Layer(hem, 50), 1.2f).Without(NeckHole(sleeve == kNoSleeve ? 2.4f : 1));
  if (sleeve == kNoSleeve)
    cloth = cloth.Without(Egg({build.shoulders, 34.5f, 0}, {build.shoulders * 0.4f, 4.2f, 9}).Mirrored());
  trunk.Coat(cloth.Without(Blotches({2.6f, 3.2f, 2.6f}, torn, seed_ + 5)), kThin, paint);
  Sleeves(paint, sleeve, kThin);
  return *this;
}

Figure& Figure::Jacket(const Paint& paint, float sleeve, float gap, float hem) {
  // A slit of half-width `gap` that widens by 1.4 on each side towards the collar, as lapels do.
  const Shape opening =
      InFront(Block({0, 30, 0}, {gap, 20, kThrough}).With(Egg({0, 37, 0}, {gap + 1.4f, 6.5f, kThrough})));
  trunk.Coat(Frayed(Layer(hem, 50), 0.6f).Without(NeckHole(0.5f)).Without(opening), kThick, paint);
  Sleeves(paint, sleeve, kThick - 0.08f);
  return *this;
}

Figure& Figure::Skirt(const Paint& paint, float hem) {
  // The flare grows with the drop: a hem at 8 widens each tube by 14 * 0.075 = 1.05. Each tube
  // belongs to its own thigh, so the skirt follows the stride.
  const float girth = 2.35f * build.legGirth + 0.45f, flare = (kHipY - hem) * 0.075f;
  for (const int side : kSides) {
    const float x = build.hips * Outward(side);
    const Shape fall = Limb({x * 0.7f, kHipY + 0.6f, -0.2f}, girth, {x * 1.15f, hem, 0.2f}, girth + flare);
    trunk.On(kThigh + side)
        .Add(fall.Ragged(0.3f, {1.1f, 14, 1.1f}).Within(Frayed(Layer(hem, kWaistY + 2), 1.5f)), paint, 0.4f);
  }
  return *this;
}

Figure& Figure::Collar(const Paint& paint) {
  const float bulk = std::max(build.muscle, build.fat);
  const Vec3 middle(0, 37 + bulk * 0.7f, build.neck.z * 0.4f);
  const Shape ring = Ring(middle, {0, 1, 0.45f}, 2.05f + bulk * 1.3f, 0.62f + bulk * 0.3f);
  trunk.On(kChest).Add(ring.Without(Block(middle + kForward * 4.f, {0.6f, 4, 3})), paint, 0.15f);
  return *this;
}

Figure& Figure::Tie(int hex) {
  const Shape tie = Limb({0, 35.4f, 0}, 0.35f, {0.5f, 28, 0}, 0.8f);
  // Setting z to 0 stretches the flat outline of the tie through the whole depth, so the coat
  // follows the chest however far it bulges. Such a shape has no end along z, hence the unlimited
  // bounds.
  trunk.Coat(InFront({Bounds::Everywhere(),
                      [tie](Vec3 p) {
                        return tie({p.x, p.y, 0});
                      }}),
             0.18f, Cloth(hex));
  return *this;
}

Figure& Figure::Braces(const Paint& paint) {
  trunk.Coat(Block({build.chest.x * 0.58f, 34, 0}, {0.14f * build.chest.x, 10.5f, kThrough}, 0, {0, 0, -4})
                 .Mirrored(),
             0.2f, paint);
  return *this;
}

Figure& Figure::Sash(const Paint& paint, float lean) {
  // A negative `lean` tilts the sash the other way, and 0 leaves it upright.
  trunk.Coat(Block({0, 31, 0}, {0.85f, 11, kThrough}, 0, {0, 0, 38 * lean}), 0.3f, paint);
  return *this;
}

Figure& Figure::Apron(const Paint& paint, float hem, float top) {
  // `top` must be above 24, the centre of the bib, because the difference is its half-height.
  const Shape bib = Block({0, 24, 0}, {build.chest.x * 0.62f, top - 24, kThrough});
  const Shape lap = Block({0, 14, 0}, {build.waist.x * 0.85f, 14, kThrough}, 2);
  trunk.Coat(InFront(bib.With(lap, 2).Within(Frayed(Layer(hem, 50)))), 0.26f, paint);
  return *this;
}

Figure& Figure::Band(float y, float height, const Paint& paint) {
  trunk.Coat(Layer(y - height / 2, y + height / 2), 0.06f, paint);
  return *this;
}

Figure& Figure::Cuffs(float from, float to, const Paint& paint, float thickness) {
  // The distances are positive down the arm, so they swap places when they become heights.
  for (Sculpture& arm : arms) arm.Coat(Layer(-to, -from), thickness, paint);
  return *this;
}

Figure& Figure::Gloves(const Paint& paint) { return Cuffs(13, 40, paint, 0.07f); }

Figure& Figure::Pockets(float y, const Paint& paint) {
  const Vec3 at = Front(build.chest.x * 0.5f, y);
  trunk.On(y > 29 ? kChest : kSpine)
      .Add(Block(at, {0.95f, 1.05f, 0.42f}, 0.22f, {0, 18, 0}).Mirrored(), paint)
      .Coat(Block(at + kUp * 0.7f, {1.1f, 0.42f, 1}).Mirrored(), 0.1f, paint.Worn(0.5f, 0xb0a890));
  return *this;
}

Figure& Figure::Number(std::string_view digits, int hex, float y) {
  for (size_t i = 0; i < digits.size(); ++i) {
    // Positions are centred on x 0, three units apart: two digits stand at 1.5 and -1.5. The first
    // gets the greatest x because the number is read from the front. `digits` may hold decimal
    // digits only; an empty one draws nothing.
    trunk.Stain(Digit(digits[i] - '0', {((digits.size() - 1) / 2.f - i) * 3, y}), Cloth(hex));
  }
  return *this;
}

Figure& Figure::Breastplate(const Paint& paint) {
  const Vec2 chest = build.chest + 0.75f;
  trunk.On(kChest).Add(
      Block({0, 32.4f, 0.3f}, {chest.x * 0.88f, 3.3f, chest.y + build.muscle * 0.6f}, chest.y * 0.62f)
          .Without(NeckHole(1)),
      paint, 0.1f);
  for (const float y : {26.2f, 28.1f}) trunk.Coat(Layer(y - 0.8f, y + 0.8f), 0.4f, paint);
  return *this;
}

Figure& Figure::Pauldron(int side, const Paint& paint, int spikes) {
  // The size follows the upper arm, so the dome covers it on thick builds too. It is attached to
  // the chest and stays still when the arm swings.
  const float radius = 1.25f + 1.6f * build.armGirth * build.armSize, out = Outward(side);
  const Vec3 center(build.shoulders * out, kShoulderY + 0.3f, 0);
  const Shape dome = Egg(center, Vec3(1.1f, 0.9f, 1) * radius)
                         .Within(Beyond(center - kUp * 0.4f, {out * 0.35f, 1, 0}), 0.3f);
  trunk.On(kChest)
      .Add(dome, paint, 0.1f)
      .Coat(dome.Grown(0.4f).Within(Beyond(center + kUp * radius * 0.4f, {out * 0.35f, 1, 0})), 0.2f, paint);
  for (int spike = 0; spike < spikes; ++spike) {
    // Each further spike leans more outwards, with x at 0.1, 0.65 and 1.2 before normalizing, and
    // they alternate between slightly back and forward.
    const Vec3 direction = glm::normalize(Vec3(out * (0.1f + 0.55f * spike), 1, spike % 2 * 0.5f - 0.1f));
    trunk.Add(
        Limb(center + direction * radius * 0.8f, radius * 0.23f, center + direction * radius * 1.85f, 0.18f),
        Metal(0xb8b4a8), 0.1f);
  }
  return *this;
}

Figure& Figure::Pauldrons(const Paint& paint, int spikes) {
  return Pauldron(kLeftSide, paint, spikes).Pauldron(kRightSide, paint, spikes);
}

Figure& Figure::Greaves(const Paint& paint) {
  trunk.Coat(Layer(4.5f, 10.4f).With(Layer(11, 14)).Within(Beyond({}, kForward)), 0.42f, paint);
  return *this;
}

Figure& Figure::Tanks(const Paint& paint, float radius) {
  // The axis lies 0.7 of a radius behind the back, so the tank sinks in by the remaining 0.3. With
  // x equal to the radius, the tank and its mirror image touch in the middle.
  const Vec3 middle = Back(radius, 32) - Vec3(0, 0, radius * 0.7f);
  const Shape tank =
      Rod(middle - kUp * 5.5f, middle + kUp * (4 + radius * 1.6f), radius, radius * 0.75f).Mirrored();
  const Vec3 valve = middle + kUp * (4 + radius * 1.6f);
  trunk.On(kChest)
      .Add(tank, paint, 0.1f)
      .Coat(tank.Grown(0.3f).Within(Layer(34.6f, 35.6f).With(Layer(28.5f, 29.5f))), 0.12f, Metal(0x2c2c30))
      .Add(Rod(valve - kUp * 0.3f, valve + kUp, 0.55f, 0.15f).Mirrored(), Metal(0xb09050));
  return Braces(Cloth(0x26221f));
}

}  // namespace forge::creatures
