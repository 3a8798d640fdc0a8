/*
 * Repeatable noise without stored state: Scramble turns a grid point into bits, Noise blends them
 * between points, Fractal and Veins build on that, and CellAt scatters one point in each grid
 * cell.
 */
#include "forge/kit/Noise.h"

#include <cstdint>

namespace forge::kit {
namespace {

uint32_t Scramble(int x, int y, int z) {
  uint32_t bits = x * 0x8da6b343u ^ y * 0xd8163841u ^ z * 0xcb1ab31fu ^ 0x9e3779b9u;
  bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
  bits = (bits ^ bits >> 12) * 0x297a2d39u;
  return bits ^ bits >> 15;
}

glm::ivec3 Floor(Vec3 p) {
  const glm::ivec3 truncated(p);
  // Conversion cuts towards zero, so -0.5 gives 0 and is taken down to -1.
  return truncated - glm::ivec3(glm::lessThan(p, Vec3(truncated)));
}

}  // namespace

// A float holds 24 bits exactly, so the result stays below 1.
float Hash(int x, int y, int z) { return (Scramble(x, y, z) >> 8) * 0x1p-24f; }

float Noise(Vec3 p, int period) {
  glm::ivec3 low = Floor(p), high = low + 1;
  Vec3 t = p - Vec3(low);
  t = t * t * (3.f - 2.f * t);
  if (period > 0) {
    // Wraps negatives too: with a period of 4, -1 becomes 3 and its neighbour 0.
    low = (low % period + period) % period;
    high = (low + 1) % period;
  }
  const auto row = [&](int y, int z) { return Lerp(Hash(low.x, y, z), Hash(high.x, y, z), t.x); };
  const auto layer = [&](int z) { return Lerp(row(low.y, z), row(high.y, z), t.y); };
  return Lerp(layer(low.z), layer(high.z), t.z) * 2 - 1;
}

float Fractal(Vec3 p, int octaves, int period) {
  float sum = 0, strength = 0.75f;
  // The period doubles along with the point, so the sum still tiles.
  for (int octave = 0; octave < octaves; ++octave, strength *= 0.55f, period *= 2) {
    sum += Noise(p, period) * strength;
    p = p * 2.f + Vec3(17.3f, 5.7f, 11.1f);
  }
  return sum;
}

float Veins(Vec3 p, float width) { return Ramp(width, 0, std::abs(Fractal(p, 2))); }

Cell CellAt(Vec3 p) {
  const glm::ivec3 home = Floor(p);
  float nearest = 9, second = 9;
  uint32_t owner = 0;
  for (int i = 0; i < 27; ++i) {
    const glm::ivec3 cell = home + glm::ivec3(i % 3, i / 3 % 3, i / 9) - 1;
    const uint32_t bits = Scramble(cell.x, cell.y, cell.z);
    const Vec3 offset = Vec3(cell) + 0.1f + Vec3(bits & 255, bits >> 8 & 255, bits >> 16 & 255) / 320.f - p;
    const float squared = glm::dot(offset, offset);
    // Must precede the update of `nearest`: from 4 and 9, a new 1 leaves 1 and 4.
    second = std::min(second, std::max(nearest, squared));
    if (squared < nearest) owner = bits;
    nearest = std::min(nearest, squared);
  }
  return {std::sqrt(nearest), std::sqrt(second) - std::sqrt(nearest), (owner >> 24) / 256.f};
}

}  // namespace forge::kit
