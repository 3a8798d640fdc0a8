/*
 * Paints the particle sheets and the two melting textures from formulas. A colour function turns
 * one point of a cell into colour and opacity, and `EffectTextures` calls it for each pixel after
 * working out the cell. In sheets of several cells, the cell number picks other noise or another
 * shape, so that the pictures differ. A `Ramp` whose first bound is the larger one falls as its
 * value grows, which is how most edges fade out.
 */
#include "forge/creatures/EffectTextures.h"

#include "forge/kit/Canvas.h"
#include "forge/kit/Noise.h"
#include "forge/kit/Paint.h"

namespace forge::creatures {
namespace {

using namespace kit;

// Each takes a point from (-1, -1) at the bottom left to (1, 1), and the number of its cell in the sheet.

Vec4 Grey(float value, float alpha) { return {Vec3(value), alpha}; }
// The cell number selects a slice of the 3D noise: cell 0 reads at depth 2.5, cell 1 at 9.8.
Vec3 Seeded(Vec2 p, int cell) { return {p, 7.3f * cell + 2.5f}; }

Vec4 Glow(Vec2 p, int) { return Grey(1, std::pow(Ramp(1, 0, glm::length(p)), 1.8f)); }

Vec4 Shadow(Vec2 p, int) { return Grey(0, Ramp(1, 0.2f, glm::length(p))); }

Vec4 Puff(Vec2 p, int cell) {
  const auto density = [cell](Vec2 at) {
    return 0.72f - glm::length(at) + 0.34f * Fractal(Seeded(at * 2.2f, cell), 4);
  };
  // Compares the density here with that a step to the upper left. Where it thins out in that
  // direction the puff is brighter, as if lit from there.
  const float lit = density(p) - density(p + Vec2(-0.08f, 0.14f));
  return Grey(0.8f + 0.9f * lit, Ramp(-0.08f, 0.45f, density(p)) * Ramp(1, 0.8f, glm::length(p)));
}

Vec4 Fire(Vec2 p, int cell) {
  // The offsets 9 and 19 take slices that the sheet's cells 0 to 3 do not use, so sideways and
  // upward swirl are independent of each other and of the flame's own noise.
  const Vec2 swirled = p + 0.25f * Vec2(Noise(Seeded(p * 2.f, cell + 9)), Noise(Seeded(p * 2.f, cell + 19)));
  // The last factor brings the heat to nothing at the cell's inscribed circle, whatever the noise
  // adds.
  const float heat = (0.8f - glm::length(swirled) + 0.42f * Fractal(Seeded(swirled * 3.f, cell), 4)) *
                     Ramp(1, 0.75f, glm::length(p));
  return {Lerp(Lerp(Rgb(0xc82808), Rgb(0xff9020), Ramp(0.05f, 0.4f, heat)), Rgb(0xfff4c0),
               Ramp(0.4f, 0.85f, heat)),
          Ramp(0, 0.3f, heat)};
}

Vec4 Splash(Vec2 p, int cell) {
  // Dividing by the radius leaves little but the direction, so the noise stays nearly constant
  // along a ray and forms arms. The 0.01 avoids a division by zero in the middle.
  const float radius = glm::length(p), spokes = Noise(Seeded(p / (radius + 0.01f) * 3.2f, cell));
  // `spokes * abs(spokes)` keeps the sign but flattens small values: 0.5 becomes 0.25 and -0.5
  // becomes -0.25. Only strong spokes therefore grow into long arms.
  const float body = 0.36f + 0.5f * spokes * std::abs(spokes) + 0.1f * Noise(Seeded(p * 7.f, cell)) - radius;
  // Loose drops shrink outwards, from a radius of 0.42 in noise space at the middle to 0.12 at the
  // rim. Dividing by 5 returns to the scale of `p`, so both kinds of edge are equally sharp.
  const float drops = (0.42f - 0.3f * radius - CellAt(Seeded(p * 5.f, cell)).distance) / 5;
  return Grey(0.85f + 0.2f * Fractal(Seeded(p * 4.f, cell)),
              Ramp(-0.02f, 0.02f, std::max(body, drops)) * Ramp(0.98f, 0.9f, radius));
}

Vec4 Droplet(Vec2 p, int) {
  return Grey(0.7f + 0.3f * Ramp(0.7f, 0, glm::distance(p, {-0.25f, 0.3f})),
              Ramp(0.9f, 0.7f, glm::length(p)));
}

Vec4 Chunk(Vec2 p, int cell) {
  constexpr int kFacets = 6;
  float outermost = 0, shade = 1;
  for (int facet = 0; facet < kFacets; ++facet) {
    const float angle = (facet + 0.7f * Hash(facet, cell)) * 2 * kPi / kFacets;
    // Distance along the facet's direction, as a share of the facet's own distance from the
    // middle. The largest share decides which facet a point belongs to, and 1 is the outline;
    // below 0.45 lies the flat front.
    const float out =
        glm::dot(p, {std::cos(angle), std::sin(angle)}) / Lerp(0.35f, 0.7f, Hash(cell, facet, 1));
    if (out > outermost) outermost = out, shade = 0.7f + 0.28f * std::sin(angle);
  }
  return Grey((outermost < 0.45f ? 0.85f : shade) + 0.1f * Noise(Seeded(p * 8.f, cell)),
              Ramp(1, 0.92f, outermost));
}

Vec4 Halo(Vec2 p, int) {
  const float radius = glm::length(p);
  return Grey(1, std::pow(Ramp(0.45f, 0.9f, radius), 3.f) * Ramp(0.99f, 0.9f, radius) *
                     (0.8f + 0.3f * Noise(Seeded(p * 6.f, 0))));
}

Vec4 Bubble(Vec2 p, int) {
  // `depth` is the height of a unit sphere over this point, held at 0 outside it so that the root
  // stays valid. The film looks denser where depth is small, near the rim.
  const float radius = glm::length(p) / 0.95f, depth = std::sqrt(std::max(1 - radius * radius, 0.f));
  const float seams = Ramp(0.1f, 0, CellAt(Vec3(p, depth) * 3.6f).border);
  return Grey(
      1, (0.08f + std::pow(1 - depth, 2.f) + seams * (0.6f - 0.45f * depth)) * Ramp(1.03f, 0.98f, radius));
}

Vec4 Cross(Vec2 p, int) {
  const Vec2 d = glm::abs(p);
  // Negative inside the cross: the first term limits the arms' half width to 0.2, the second their
  // length to 0.62. (0.5, 0.1) gives -0.1 and is inside, (0.4, 0.4) gives 0.2 and is outside.
  const float outside = std::max(std::min(d.x, d.y) - 0.2f, std::max(d.x, d.y) - 0.62f);
  return Grey(1, std::max(Ramp(0.04f, -0.02f, outside), 0.35f * Ramp(0.35f, 0, outside)));
}

Vec4 Glint(Vec2 p, int) {
  const Vec2 d = glm::abs(p);
  // The sum of roots draws a star with points along the axes: (0.5, 0) gives about 0.71 and is
  // lit, (0.25, 0.25) gives 1 and is not.
  return Grey(1, Ramp(1, 0.45f, std::sqrt(d.x) + std::sqrt(d.y)) + 0.4f * Ramp(0.55f, 0, glm::length(p)));
}

Vec4 Coin(Vec2 p, int cell) {
  // The widths are the frames of a spin and are indexed by cell, so the sheet may not have more
  // than four cells.
  constexpr float kWidths[] = {1, 0.7f, 0.25f, 0.7f};
  const Vec2 face(p.x / kWidths[cell], p.y);
  const float radius = glm::length(face), groove = Ramp(0.09f, 0.02f, std::abs(radius - 0.66f));
  const float stamp = Ramp(0.44f, 0.36f, std::abs(face.x) * 1.4f + std::abs(face.y));
  const Vec3 gold = Lerp(Rgb(0xe09818), Rgb(0xffec90), Ramp(-0.8f, 0.9f, face.y - face.x * 0.5f));
  return {Lerp(gold, Rgb(0x94580c), 0.7f * std::max(groove, stamp)), Ramp(0.95f, 0.86f, radius)};
}

}  // namespace

Outputs EffectTextures() {
  struct Sheet {
    const char* name;
    int size;
    /// Cells along each side.
    int cells;
    Vec4 (*color)(Vec2, int);
  };
  constexpr Sheet kSheets[] = {
      {"Glow", 64, 1, Glow},    {"Shadow", 64, 1, Shadow},  {"Puff", 256, 2, Puff},
      {"Fire", 256, 2, Fire},   {"Splash", 256, 2, Splash}, {"Droplet", 32, 1, Droplet},
      {"Chunk", 128, 2, Chunk}, {"Halo", 128, 1, Halo},     {"Bubble", 256, 1, Bubble},
      {"Cross", 64, 1, Cross},  {"Glint", 64, 1, Glint},    {"Coin", 128, 2, Coin}};
  Outputs files;
  for (const Sheet& sheet : kSheets) {
    files[std::string("Texture2D/Particles/") + sheet.name + ".png"] =
        Draw(sheet.size, sheet.size, [&](Vec2 uv) {
          // With two cells a side, uv (0.6, 0.2) becomes (1.2, 0.4): cell 1 of the top row, at
          // (-0.6, 0.2) within it. The factor -1 turns y upwards, as the colour functions expect.
          const glm::ivec2 cell = uv * float(sheet.cells);
          return sheet.color((glm::fract(uv * float(sheet.cells)) * 2.f - 1.f) * Vec2(1, -1),
                             cell.y * sheet.cells + cell.x);
        }).EncodePng();
  }

  // The noise that decides which parts of a corpse melt first, and the colours of the melting edge.
  constexpr int kPeriod = 8;
  // The noise repeats after 8 units and the picture spans exactly 8, so its edges meet when it is
  // tiled.
  files["Texture2D/ZD.png"] = Draw(128, 128, [](Vec2 uv) {
                                return Grey(0.5f + 0.5f * Fractal({uv * float(kPeriod), 0}, 3, kPeriod), 1);
                              }).EncodePng();
  files["Texture2D/Color.png"] =
      Draw(64, 4, [](Vec2 uv) { return Vec4(Lerp(Rgb(0xd8ff60), Rgb(0x24300c), uv.x), 1); }).EncodePng();
  return files;
}

}  // namespace forge::creatures
