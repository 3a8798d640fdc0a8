#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Font.h"

namespace engine {

/// A text broken into lines of glyphs. Lengths are canvas units at the text's full size.
class Paragraph {
 public:
  struct Request {
    std::string text;
    Asset<Font> font;
    float size = 0;
    float letterSpacing = 0;
    float lineSpacing = 1;
    bool capitals = false;
    bool wrap = false;
    bool shrink = false;
    /// An axis of no length sets no limit.
    Vec2 room;

    bool operator==(const Request&) const = default;
  };

  struct Letter {
    char32_t code;
    Asset<Font> font;
    unsigned glyph;
    /// To the next letter.
    float advance;
    std::optional<Color> color;
  };

  struct Line {
    size_t begin, end;
    float width;
  };

  explicit Paragraph(Request request);

  const Request& Requested() const { return request_; }
  const std::vector<Letter>& Letters() const { return letters_; }
  const std::vector<Line>& Lines() const { return lines_; }
  Vec2 Size() const;
  /// From the top. Capitals sit in the middle of their line, whatever the font's own measures say.
  float Baseline(size_t line) const;
  /// Below 1 when it had to shrink into its room.
  float Scale() const { return scale_; }

 private:
  void ChooseGlyphs();
  void BreakLines(float width);
  Line LineFrom(size_t begin, float width) const;
  void Fit();
  float LinePitch() const { return request_.size * request_.font->LineHeight() * request_.lineSpacing; }

  Request request_;
  std::vector<Letter> letters_;
  std::vector<Line> lines_;
  float scale_ = 1;
};

}  // namespace engine
