/*
 * Paints a typeset paragraph as textured quads from the glyph atlas. The constructor settles the
 * block's place and the pixel size of the glyphs; Paint then sends up to three layers from back to
 * front through PaintLayer, which walks the pen along each line and calls PaintLetter. A resting
 * text is snapped to screen pixels, while one that is scaled or turned takes glyphs of a coarser
 * size and stretches them.
 */
#include "engine/ui/Typist.h"

#include "engine/core/PerRun.h"
#include "engine/ui/GlyphAtlas.h"

namespace engine {
namespace {

constexpr float kLargestGlyph = 320;
constexpr float kSmallestScaledGlyph = 12;
/// A text that is being scaled borrows the next of a few sizes, so that it does not flood the atlas.
constexpr float kSizesPerDoubling = 2;
/// Small glyphs come in versions for each part of a pixel, which keeps their spacing even.
constexpr float kSmallGlyph = 36;
constexpr float kShiftsPerPixel = 3;
constexpr float kStepsPerPixel = 4;

float Quantized(float value, float steps) { return std::round(value * steps) / steps; }

float ScaledGlyphSize(float pixels) {
  // Rounds up to the next half power of two: 40 pixels give rung 11 and a glyph of 45, 50 give
  // rung 12 and a glyph of 64. Going up keeps glyphs from being visibly enlarged below the cap.
  const float rung = std::ceil(std::log2(std::max(pixels, kSmallestScaledGlyph)) * kSizesPerDoubling);
  return std::min(kLargestGlyph, std::round(std::exp2(rung / kSizesPerDoubling)));
}

bool IsResting(const Brush& brush) {
  constexpr float kRounding = 1e-4f;
  return glm::distance(brush.placement.right, Vec2(brush.restingScale, 0)) < kRounding &&
         glm::distance(brush.placement.up, Vec2(0, brush.restingScale)) < kRounding;
}

}  // namespace

Typist::Typist(const Text& text, const Paragraph& paragraph, const Brush& brush)
    : text_(text), paragraph_(paragraph), brush_(brush) {
  block_ = Aligned(paragraph.Size() * paragraph.Scale(), text.Area().LocalArea(), text.align);
  const float size = text.size * paragraph.Scale();
  const float pixels = size * std::max(glm::length(brush.placement.right), glm::length(brush.placement.up));
  resting_ = IsResting(brush) && pixels <= kLargestGlyph;
  pixelSize_ = resting_ ? std::max(1.f, Quantized(pixels, kStepsPerPixel)) : ScaledGlyphSize(pixels);
  // At rest one glyph pixel covers exactly one screen pixel, even though the size was rounded to a
  // quarter. Otherwise the ratio brings the borrowed glyph size back to the wanted one.
  unitsPerPixel_ = resting_ ? 1 / brush.restingScale : size / pixelSize_;
}

void Typist::Paint() const {
  // Outlines and shadows reach beyond the block, so the visibility test gets a margin of one text
  // size.
  const Vec2 overhang(text_.size);
  if (!brush_.Reaches({block_.min - overhang, block_.max + overhang})) return;
  // Converted from canvas units to glyph pixels in quarter steps; an outline that rounds to 0 gets
  // no layer of its own.
  const float outline = Quantized(text_.outline * paragraph_.Scale() / unitsPerPixel_, kStepsPerPixel);
  if (text_.shadow != Vec2(0)) PaintLayer({text_.shadow * paragraph_.Scale(), outline, text_.shadowColor});
  if (outline > 0) PaintLayer({Vec2(0), outline, text_.outlineColor});
  PaintLayer({});
}

void Typist::PaintLayer(const Layer& layer) const {
  const float scale = paragraph_.Scale();
  for (size_t row = 0; row < paragraph_.Lines().size(); ++row) {
    const Paragraph::Line& line = paragraph_.Lines()[row];
    Vec2 pen(Aligned(Vec2(line.width * scale), block_, text_.align).min.x,
             block_.max.y - paragraph_.Baseline(row) * scale);
    for (size_t i = line.begin; i < line.end; ++i) {
      const Paragraph::Letter& letter = paragraph_.Letters()[i];
      PaintLetter(letter, pen + layer.offset, layer);
      pen.x += letter.advance * scale;
    }
  }
}

void Typist::PaintLetter(const Paragraph::Letter& letter, Vec2 pen, const Layer& layer) const {
  Font::Cut cut{pixelSize_, layer.outline};
  if (resting_) {
    const Vec2 exact = brush_.placement.ToScreen(pen);
    const float shifts = pixelSize_ < kSmallGlyph ? kShiftsPerPixel : 1;
    // For a small glyph at x = 10.4 the steps are round(31.2) = 31, so the pixel is 10 and the
    // shift a third. The pen then moves back by 0.4 pixels, and the cut itself carries the third.
    const float steps = std::round(exact.x * shifts);
    const Vec2 pixel(std::floor(steps / shifts), std::round(exact.y));
    cut.shift = (steps - pixel.x * shifts) / shifts;
    pen += (pixel - exact) * unitsPerPixel_;
  }
  const GlyphAtlas::Entry& entry = PerRun<GlyphAtlas>().Find(letter.font, letter.glyph, cut);
  // PaintLayer moves the pen on regardless, so a glyph without a picture still takes up its width.
  if (!entry.sheet) return;

  const std::optional<Color> given = layer.color ? layer.color : letter.color;
  const Color top = given ? given->WithAlpha(given->a * text_.color.a) : text_.color;
  const Rect area{pen + entry.area.min * unitsPerPixel_, pen + entry.area.max * unitsPerPixel_};
  // The shade applies to the letters alone; shadow and outline keep one colour from top to foot.
  brush_.Quad({.texture = entry.sheet, .clip = brush_.clip}, area, entry.uv, top,
              layer.color ? top : top * text_.shade);
}

}  // namespace engine
