/*
 * Adds hair, hats, helmets and masks to the head, and a bandage to an arm as well. Pieces are
 * modelled around the head's own middle at its sculpted size, and Figure::Finish later scales them
 * along with the head. Most hats start from the same Dome with a different margin and cut it along
 * a slanting line, so they follow one skull. As with clothes, each call adds to what is there and
 * returns the figure.
 */
#include "forge/creatures/humanoid/Figure.h"

namespace forge::creatures {
namespace {

// The second colour is the first at half brightness. The mask clears the bits that the shift
// pushes from one channel into the next: 0x030100 becomes 0x018080 and then 0x010000.
Paint Strands(int hex) { return Fibrous(hex, (hex >> 1) & 0x7f7f7f, {0, 1, 0.3f}, 0.22f); }

/// All above a line from the forehead at this height down to the nape.
Shape AboveBrow(float height, float slope = 0.25f) { return Beyond({0, height, 2.4f}, {0, 1, -slope}); }

// The margin is added to each radius, so of two domes the one with the larger margin encloses the
// other.
Shape Dome(float margin) { return Egg({0, 0.8f, -0.15f}, Vec3(2.4f, 2.5f, 2.85f) + margin); }

Shape FaceOpening() { return Egg({0, -1.3f, 3}, {2.15f, 2.75f, 3}); }

}  // namespace

Figure& Figure::Hair(int hex, float cover) {
  // The steep slope takes the hairline from 2.1 at the forehead down to about -1.4 at the nape,
  // where z is -2.4. `cover` and the seed decide where bald patches fall.
  const Shape scalp = AboveBrow(2.1f, 0.72f).Ragged(0.5f, 0.5f).Within(Blotches(Vec3(1.6f), cover, seed_));
  head.On(kHead).Add(Dome(0.28f).Ragged(0.25f, {0.45f, 0.9f, 0.9f}).Within(scalp, 0.2f), Strands(hex));
  return *this;
}

Figure& Figure::LongHair(int hex) {
  const Shape mane = Limb({0, 0.9f, -0.4f}, 2.8f, {0, -3.4f, -0.7f}, 2.9f).Ragged(0.3f, {0.5f, 5, 0.5f});
  const Shape ends = Layer(-4.6f, 9).Ragged(1.3f, {0.6f, 6, 0.6f});
  head.On(kHead).Add(mane.Within(ends).Without(Egg({0.2f, -2.2f, 2.6f}, {2.3f, 4.4f, 3.4f}), 0.2f),
                     Strands(hex));
  // The mane leaves the face free; the scalp is then added with full cover.
  return Hair(hex, 1);
}

Figure& Figure::Mohawk(int hex) {
  for (int tuft = 0; tuft < 5; ++tuft) {
    // The tufts fan out from 42 degrees forward to 78 degrees back in steps of 30.
    const Vec3 direction = FromEuler({42.f - 30 * tuft, 0, 0}) * kUp;
    head.On(kHead).Add(Limb(kUp * 0.6f + direction * 2.3f, 0.62f, kUp * 0.6f + direction * 5.1f, 0.14f),
                       Strands(hex), 0.2f);
  }
  return *this;
}

Figure& Figure::Beard(int hex) {
  const Shape beard = Egg({0, -3.9f, 1.3f}, {2.05f, 2, 1.8f}).Ragged(0.3f, {0.35f, 2, 0.35f});
  // Attached to the jaw, so the beard moves when the mouth opens. The second egg keeps the mouth
  // free.
  head.On(kJaw).Add(beard.Without(Egg({0, -2.2f, 2.3f}, {1.45f, 1.3f, 2.6f})), Strands(hex));
  return *this;
}

Figure& Figure::Cap(const Paint& paint) {
  head.On(kHead)
      .Add(Dome(0.3f).Within(AboveBrow(1.55f)), paint)
      .Add(Egg({0, 1.72f, 2.9f}, {1.9f, 0.24f, 1.9f}, {-6, 0, 5}), paint, 0.15f)
      .Stain(Ball({0, 2.55f, 2.2f}, 0.6f), Plain(0xe8e0d0));
  return *this;
}

Figure& Figure::PeakedCap(int hex) {
  head.On(kHead)
      .Add(Dome(0.25f).Within(AboveBrow(1.5f, 0.15f)), Plain(0x16171c))
      .Add(Egg({0, 3.1f, 0.1f}, {3.15f, 0.85f, 3.45f}, {-13, 0, 0}), Cloth(hex), 0.4f)
      .Add(Egg({0, 1.6f, 2.7f}, {1.95f, 0.22f, 1.45f}, {12, 0, 0}), Plain(0x101014).Shiny(0.4f))
      .Add(Egg({0, 2.85f, 3}, {0.55f, 0.65f, 0.3f}), Plain(0xf0c040).Glowing(0.5f));
  return *this;
}

Figure& Figure::Hat(const Paint& paint, float brim, float height) {
  // Crown, brim and ribbon are built upright at the origin and get the same tilt and offset, so
  // they stay aligned. A new part of the hat must pass through this too.
  const auto tilted = [](const Shape& shape) { return shape.Turned(Vec3(-12, 0, 4)).At({0, 1.75f, 0}); };
  head.On(kHead)
      .Add(tilted(Rod({}, kUp * height, 2.6f, 0.6f).Scaled({1, 1, 1.1f})), paint)
      .Add(tilted(Rod({}, kUp * 0.36f, 2.6f + brim, 0.17f).Ragged(0.12f, 1.5f)), paint, 0.25f)
      .Coat(tilted(Rod(kUp * 0.55f, kUp * 1.15f, 3.2f)), 0.08f, Cloth(0x5a1c1a));
  return *this;
}

Figure& Figure::HardHat(const Paint& paint, float brim) {
  // The rim shifts back as it grows: a brim of 0.6 reaches about 4.0 both ways before the tilt,
  // while wider ones stick out further behind than in front.
  const Shape rim =
      Egg({0, 1.25f, 0.2f - brim * 0.35f}, {2.75f + brim * 0.7f, 0.3f, 3.4f + brim}, {-13, 0, 0});
  head.On(kHead)
      .Add(Dome(0.55f).At({0, 0.25f, 0}).Within(AboveBrow(1.75f)), paint)
      .Add(rim, paint, 0.3f)
      .Coat(Block({0, 4, 0}, {0.36f, 1.9f, 5}), 0.26f, paint);
  return *this;
}

Figure& Figure::FootballHelmet(int hex, int stripeHex) {
  // The bars are 1.25 apart, which is also the length of the uprights added below, so these join
  // one bar to the next.
  const Shape bar = Ring({0, -1.35f, 1.1f}, kUp, 2.5f, 0.2f)
                        .Repeated({0, -1.25f, 0}, 2)
                        .Within(Beyond({0, 0, 0.8f}, kForward));
  head.On(kHead)
      .Add(Egg({0, 0.3f, -0.1f}, {3.15f, 3.5f, 3.5f}).Without(FaceOpening(), 0.2f).Within(Layer(-2.7f, 9)),
           Plain(hex).Shiny(0.4f).Worn(0.5f, 0xd0c8c0))
      .Stain(Block({0, 3.4f, 0}, {0.55f, 1.9f, 5}), Plain(stripeHex))
      .Add(bar.With(Limb({0.9f, -1.35f, 3.4f}, 0.18f, {0.9f, -2.6f, 3.4f}, 0.18f).Mirrored()),
           Plain(0xd8d8d0));
  return *this;
}

Figure& Figure::VisorHelmet(const Paint& paint, const Paint& visor) {
  head.On(kHead)
      .Add(Dome(0.7f)
               .Within(AboveBrow(0.9f, 0.55f).With(Beyond({0, 0, 0.9f}, -kForward)))
               .Within(Layer(-2, 9)),
           paint)
      .Add(Rod({0, -0.75f, 0.3f}, {0, 1.35f, 0.2f}, 3.05f, 0.25f).Within(Beyond({}, kForward)), paint)
      .Coat(Block({0, 0.25f, 3}, {2.25f, 0.42f, 2}, 0.3f), -0.14f, visor);
  return *this;
}

Figure& Figure::Hood(const Paint& paint) {
  const Shape cowl =
      Egg({0, 0.2f, -0.1f}, {3.15f, 3.75f, 3.6f}).With(Limb({0, 1.5f, -1}, 2, {0, 2.6f, -3.6f}, 0.5f), 1);
  head.On(kHead).Add(cowl.Ragged(0.15f, 1.3f).Without(FaceOpening().At({0, 0.3f, 0}), 0.3f), paint);
  return *this;
}

Figure& Figure::GasMask(int lensHex) {
  const Paint rubber = Plain(0x2b2d2c).Shiny(0.18f);
  head.On(kHead)
      .Add(Egg({0, -1.1f, 1.35f}, {2.2f, 3, 1.85f}), rubber, 0.1f)
      .Add(Rod({1, 0.1f, 2}, {1.15f, 0.1f, 3.2f}, 0.88f, 0.15f).Mirrored(), Metal(0x77776f))
      .Stain(Ball({1.15f, 0.1f, 3.2f}, 0.66f).Mirrored(), Luminous(lensHex, 0xffffd0, 2))
      .Add(Rod({0, -1.8f, 2.4f}, {0, -2.8f, 4.4f}, 1.05f, 0.25f),
           Metal(0x66695a).Striped(0x1c1c1c, {0.5f, 0, 0}, 0.35f), 0.2f);
  return *this;
}

Figure& Figure::Horns(float length, const Paint& paint) {
  const Vec3 root(1.7f, 2, 0.3f);
  // Each point lies at a multiple of `length` from the root, so a longer horn keeps its curve:
  // outwards first, then up. The root also thickens, from 0.69 at length 2 to 0.83 at length 4.
  const Shape horn =
      Horn({root, 0.55f + length * 0.07f}, {root + Vec3(0.75f, 0.15f, -0.3f) * length, 0.3f + length * 0.07f},
           {root + Vec3(0.6f, 0.95f, 0.15f) * length, 0.12f});
  head.On(kHead).Add(horn.Mirrored(), paint.Striped(0x40342a, {0.35f, 0.45f, 0}, 0.2f, 0.4f), 0.2f);
  return *this;
}

Figure& Figure::Bandages() {
  const Paint gauze =
      Cloth(0xe0d8c0).Striped(0x6a604c, {0.2f, 0.62f, 0}, 0.14f).Patched(0x8a1a16, 1.3f, 0.25f);
  head.Coat(Beyond({0, 0.55f, 0}, {0.5f, 1, 0}), 0.17f, gauze);
  Arm(kLeftSide).Coat(Layer(-14, -8.5f), 0.12f, gauze);
  return *this;
}

Figure& Figure::BareBrain() {
  const Shape hole = Ball({0.9f, 3, 0.9f}, 1.85f).Ragged(0.35f, 0.6f);
  // Blood is stained over a wider patch first; the brain then covers the middle and leaves a
  // bloody rim.
  head.Stain(hole.Grown(0.35f).Ragged(0.6f, {0.35f, 2, 0.35f}), Blood())
      .Coat(hole, -0.2f, Scaly(0xe08c90, 0x6a1820, 0.55f).Shiny(0.3f));
  return *this;
}

}  // namespace forge::creatures
