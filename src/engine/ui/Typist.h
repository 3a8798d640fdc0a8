#pragma once

#include "engine/ui/Brush.h"
#include "engine/ui/Paragraph.h"
#include "engine/ui/Text.h"

namespace engine {

/// Paints one text: its shadow, its outline and its letters.
class Typist {
 public:
  Typist(const Text& text, const Paragraph& paragraph, const Brush& brush);

  void Paint() const;

 private:
  struct Layer {
    Vec2 offset;
    float outline = 0;
    /// Nothing for the letters' own colours.
    std::optional<Color> color;
  };

  void PaintLayer(const Layer& layer) const;
  void PaintLetter(const Paragraph::Letter& letter, Vec2 pen, const Layer& layer) const;

  const Text& text_;
  const Paragraph& paragraph_;
  const Brush& brush_;
  Rect block_;
  /// Upright and at the canvas's own scale, so that its glyphs can lie exactly on the Screen's pixels.
  bool resting_;
  /// The size that the glyphs are drawn at, and the local length of one of their pixels.
  float pixelSize_;
  float unitsPerPixel_;
};

}  // namespace engine
