/*
 * Builds patterns by nesting colour functions. Each modifier copies the paint it is called on, and
 * those that change the pattern wrap the old colour function in a new one, so a lookup starts at
 * the last modifier and works back to the first. Wear, shine and glow are plain numbers that ride
 * along with the copy.
 */
#include "forge/kit/Paint.h"

#include "forge/kit/Noise.h"

namespace forge::kit {

Paint Paint::Worn(float amount, int hex) const {
  Paint paint = *this;
  paint.wear = amount;
  paint.wornColor = Rgb(hex);
  return paint;
}

Paint Paint::Shiny(float amount) const {
  Paint paint = *this;
  paint.shine = amount;
  return paint;
}

Paint Paint::Glowing(float amount) const {
  Paint paint = *this;
  paint.glow = amount;
  return paint;
}

Paint Paint::Over(int hex, std::function<float(Vec3)> mask) const {
  Paint paint = *this;
  paint.color = [under = color, over = Rgb(hex), mask](Vec3 p) {
    return Lerp(under(p), over, Clamp01(mask(p)));
  };
  return paint;
}

Paint Paint::Striped(int hex, Vec3 across, float share, float opacity) const {
  // Dividing by the squared length makes the dot product rise by 1 per band: with `across` (0, 4,
  // 0), y = 4 gives 1. `fromMiddle` is 0 in the middle of a band and 1 halfway to the next, so a
  // `share` of 0.5 fades out between 0.42 and 0.58.
  return Over(hex, [=, frequency = across / glm::dot(across, across)](Vec3 p) {
    const float fromMiddle = std::abs(glm::fract(glm::dot(p, frequency) + 0.5f) * 2 - 1);
    return opacity * Ramp(share + 0.08f, share - 0.08f, fromMiddle);
  });
}

Paint Paint::Patched(int hex, float size, float cover, float opacity) const {
  // The shift by a hash of the colour keeps patches of different colours from falling on the same
  // spots.
  return Over(hex, [=, level = Lerp(0.7f, -0.7f, cover), shift = Hash(hex) * 90](Vec3 p) {
    return opacity * Ramp(level - 0.1f, level + 0.1f, Fractal(p / size + shift));
  });
}

Paint Paint::Embossed(Vec3 featureSize, float strength) const {
  Paint paint = *this;
  paint.color = [under = color, featureSize, strength](Vec3 p) {
    constexpr float kStep = 0.2f;
    // Leaning the lattice keeps its rows from showing as level lines.
    const Vec3 q = (p + Vec3(0, 0.35f * std::abs(p.x) + 0.2f * p.z, 0.3f * p.x)) / featureSize;
    // Where the dents get lower going up, they face the light and brighten. The clamp keeps the
    // change within `strength`.
    const float slope = (std::abs(Noise(q)) - std::abs(Noise(q + kUp * kStep))) / kStep;
    return under(p) * (1 + strength * glm::clamp(slope, -1.f, 1.f));
  };
  return paint;
}

Paint Plain(int hex) {
  return {[color = Rgb(hex)](Vec3) { return color; }};
}

Paint Mottled(int hex, int otherHex, float size) {
  return Plain(hex).Over(otherHex, [size](Vec3 p) { return Ramp(-0.5f, 0.7f, Fractal(p / size)); });
}

Paint Cloth(int hex, float size) {
  const Paint faded{[color = Rgb(hex), size](Vec3 p) {
    return color * (1 + 0.13f * Fractal(p / (size * 1.5f), 2) + 0.04f * Noise(p * (12 / size)));
  }};
  return faded.Embossed(Vec3(1.7f, 0.6f, 1.7f) * size, 0.15f);
}

Paint Metal(int hex, float size) {
  constexpr int kBare = 0xb9bcc0;
  const Paint dull{[color = Rgb(hex), size](Vec3 p) { return color * (1 + 0.14f * Fractal(p / size)); }};
  const auto scratches = [size](Vec3 p) {
    return 0.35f * Veins(p / size, 0.03f) * Ramp(0.1f, 0.5f, Noise(p * (1.7f / size) + 9.f));
  };
  return dull.Over(kBare, scratches).Worn(0.45f, kBare).Shiny(0.22f);
}

Paint Fibrous(int hex, int darkHex, Vec3 grain, float size) {
  // Taking out 88% of the position along the grain stretches features about 8 times that way (1 /
  // 0.12). `grain` may have any length but zero.
  return Plain(hex).Over(darkHex, [size, along = glm::normalize(grain)](Vec3 p) {
    return Ramp(-0.5f, 0.7f, Fractal((p - along * (0.88f * glm::dot(p, along))) / size));
  });
}

Paint Scaly(int hex, int jointHex, float size) {
  return {[color = Rgb(hex), joint = Rgb(jointHex), size](Vec3 p) {
    const Cell cell = CellAt(p / size);
    return Lerp(joint, color * (0.8f + 0.25f * cell.random + 0.3f * cell.border),
                Ramp(0, 0.16f, cell.border));
  }};
}

}  // namespace forge::kit
