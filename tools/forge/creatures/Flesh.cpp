/*
 * Provides the paints and sculpting steps that bodies and weapons share. `Gouge`, `Blister` and
 * `Soil` alter the given sculpture in place, adding to whatever it holds by then, so they belong
 * after the shapes they should mark. `Touch` only reads the surface, and `Blister` uses it to find
 * where to sit.
 */
#include "forge/creatures/Flesh.h"

#include "forge/kit/Noise.h"

namespace forge::creatures {

Paint Skin(int hex, int shadeHex) {
  return Mottled(hex, shadeHex, 2.6f)
      .Patched(0x6a3f55, 2.2f, 0.22f, 0.35f)
      .Over(0x3b3350,
            [](Vec3 p) { return 0.4f * Veins(p / 1.9f, 0.045f) * Ramp(-0.1f, 0.5f, Noise(p / 4.f)); })
      .Embossed(Vec3(0.9f, 0.5f, 0.9f), 0.05f)
      .Shiny(0.07f);
}

Paint Gore() { return Mottled(0xa8241f, 0x4c0a0e, 0.5f).Shiny(0.3f); }

Paint Blood() { return Mottled(0x681210, 0x300c0a, 0.9f).Shiny(0.1f); }

Paint Ivory() { return Mottled(0xeee4c4, 0xbba87c, 1).Glowing(0.25f); }

Paint Gullet() { return Mottled(0x4a0c12, 0x1c0407, 0.8f); }

Paint Luminous(int hex, int coreHex, float size) { return Mottled(hex, coreHex, size).Glowing(0.85f); }

Shape Fangs(Vec3 root, Vec3 tip, float radius, Vec3 step, int count) {
  return Limb(root, radius, tip, 0.13f).Repeated(step, count).Mirrored();
}

// Walks from 40 units before `through` along `direction` and stops within 0.03 of the surface.
// Steps cover only 0.7 of the gap, as a margin for distances that are overstated. If nothing is
// met, `through` itself is returned; a start inside the shape returns at once.
Vec3 Touch(const Sculpture& sculpture, Vec3 through, Vec3 direction) {
  constexpr float kFar = 40, kTouching = 0.03f;
  direction = glm::normalize(direction);
  for (float travelled = -kFar; travelled < kFar;) {
    const float gap = sculpture.Distance(through + direction * travelled);
    if (gap < kTouching) return through + direction * travelled;
    travelled += gap * 0.7f;
  }
  return through;
}

void Gouge(Sculpture& sculpture, Vec3 at, float radius) {
  // The stain is centred below the wound and is taller than wide, like blood that ran down. The
  // wound's depth is capped: radius 1 gives 0.35, radius 2 gives 0.45 and not 0.7.
  const Shape run = Egg(at - kUp * radius * 1.1f, Vec3(1.25f, 2.3f, 1.5f) * radius);
  sculpture.Stain(run.Ragged(radius * 0.7f, {0.45f, 3, 0.45f}), Blood(), 0.12f, 0.85f)
      .Coat(Ball(at, radius).Ragged(radius * 0.35f, radius * 0.6f), -std::min(radius * 0.35f, 0.45f), Gore());
}

void Blister(Sculpture& sculpture, Vec3 center, Vec3 toward, int count, float radius, const Paint& paint) {
  constexpr float kGoldenAngle = 2.39996f;
  const Quat frame = engine::LookRotation(toward);
  // Blisters are placed on this copy. On the growing sculpture, later ones would land on top of
  // earlier ones.
  const Sculpture bare = sculpture;
  for (int i = 0; i < count; ++i) {
    // The golden angle and the root spread the blisters evenly over a cap: of ten, the first lies
    // about 0.2 radians from `toward` and the last about 1.1. Adding `center.y` turns the pattern,
    // so clusters at different heights do not look alike.
    const float spread = 1.15f * std::sqrt((i + 0.3f) / count), angle = i * kGoldenAngle + center.y;
    const Vec3 outward =
        frame * Vec3(std::sin(spread) * Vec2(std::cos(angle), std::sin(angle)), std::cos(spread));
    const float size = radius * Lerp(0.55f, 1.1f, Hash(i, count));
    // The search runs inwards, against `outward`, and the ball is then sunk by a fifth of its size
    // so that it grows out of the skin.
    const Vec3 at = Touch(bare, center, -outward) - outward * size * 0.2f;
    sculpture.Stain(Ball(at, size * 1.4f), Plain(0x6b2330), size * 0.3f, 0.75f)
        .Add(Ball(at, size), paint, size * 0.25f);
  }
}

void Soil(Sculpture& sculpture, int seed, float bloodCover) {
  // Blood comes last, over both layers of dirt, and takes the next seed so that its patches do not
  // follow theirs.
  sculpture.Stain(Blotches(Vec3(4.5f), 0.42f, seed), Plain(0x2e261d), 0.9f, 0.32f)
      .Stain(Blotches({0.6f, 1.1f, 0.6f}, 0.3f, seed), Plain(0x3a3226), 0.15f, 0.16f)
      .Stain(Blotches({1.7f, 3.6f, 1.7f}, bloodCover, seed + 1), Blood(), 0.07f, 0.8f);
}

}  // namespace forge::creatures
