/*
 * Rasterises letters and tapered strokes into a grid of coverage values, and reads them back
 * smoothed. Words and Stroke write through Cover and At reads through Pixel; both check the
 * bounds, so shapes and lookups may run over the edge.
 */
#include "forge/fields/things/Stencil.h"

#include "engine/ui/Font.h"
#include "forge/frame/Copies.h"

namespace forge::fields {

// Measures the whole line first, because the stencil's size is fixed once made. The picture's rows
// run downwards and the stencil's upwards, hence the negated y.
Stencil Stencil::Words(std::string_view text) {
  constexpr float kSize = 64, kSpacing = 3;
  const engine::Font font(FontSource("Fonts/Display.otf"));
  const auto advance = [&](char letter) { return font.GlyphOf(letter).advance * kSize + kSpacing; };
  float width = 0, pen = 0;
  for (const char letter : text) width += advance(letter);
  Stencil words({width, font.CapitalHeight() * kSize + 1});
  for (const char letter : text) {
    const auto [picture, corner] = font.Draw(font.GlyphOf(letter).index, {.size = kSize});
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) words.Cover(corner + Vec2(pen + x, -y - 1), picture.At(x, y).a);
    }
    pen += advance(letter);
  }
  return words;
}

void Stencil::Stroke(Vec2 from, Vec2 to, float radius, float endRadius) {
  const float margin = std::max(radius, endRadius) + 1;
  const glm::ivec2 low = glm::min(from, to) - margin, high = glm::max(from, to) + margin;
  const Vec2 run = to - from;
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      // The tiny addend keeps a stroke of no length from dividing by zero; it becomes a dot.
      const float along = kit::Clamp01(glm::dot(Vec2(x, y) - from, run) / (glm::dot(run, run) + 1e-6f));
      // Fades over one pixel at the rim: with a radius of 3, coverage is 1 at distance 2.5, 0.5 at
      // 3 and 0 at 3.5.
      Cover({x, y},
            kit::Lerp(radius, endRadius, along) + 0.5f - glm::distance(Vec2(x, y), from + run * along));
    }
  }
}

// Takes four samples on a tilted square, so that they fall on four different columns and four
// different rows.
float Stencil::At(Vec2 place, Vec2 blur) const {
  const Vec2 a = blur * Vec2(0.33f, 0.12f), b = blur * Vec2(-0.12f, 0.33f);
  return (Smooth(place + a) + Smooth(place - a) + Smooth(place + b) + Smooth(place - b)) / 4;
}

float Stencil::Pixel(glm::ivec2 at) const { return Holds(at) ? cover_[at.y * size_.x + at.x] : 0; }

float Stencil::Smooth(Vec2 place) const {
  const glm::ivec2 low = glm::floor(place);
  const Vec2 within = place - Vec2(low);
  const auto row = [&](int y) { return kit::Lerp(Pixel({low.x, y}), Pixel({low.x + 1, y}), within.x); };
  return kit::Lerp(row(low.y), row(low.y + 1), within.y);
}

// Keeps the larger value instead of adding, so overlapping strokes don't thicken each other's soft
// rims and their order doesn't matter.
void Stencil::Cover(glm::ivec2 at, float share) {
  if (Holds(at)) cover_[at.y * size_.x + at.x] = std::max(Pixel(at), kit::Clamp01(share));
}

}  // namespace forge::fields
