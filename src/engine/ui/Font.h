#pragma once

#include <unordered_map>

#include "engine/core/Picture.h"
#include "engine/scene/Resources.h"

namespace engine {

/// A typeface, from an .otf or .ttf resource. Measures are shares of the text's size.
class Font {
 public:
  struct Glyph {
    /// 0 when the font lacks the character.
    unsigned index = 0;
    float advance = 0;
  };

  /// How a glyph is to be drawn, in pixels.
  struct Cut {
    float size = 0;
    /// Grows the shape by this much all round.
    float outline = 0;
    /// Moves it to the right by this part of a pixel.
    float shift = 0;

    auto operator<=>(const Cut&) const = default;
  };

  /// White, with a clear rim of one pixel; empty for a blank.
  struct Drawing {
    Picture picture;
    /// From the pen to the picture's top left corner, y up.
    Vec2 corner;
  };

  static Asset<Font> Read(const std::string& path);
  /// Throws when the file is not a scalable font.
  explicit Font(const std::filesystem::path& file);
  ~Font();

  Glyph GlyphOf(char32_t character) const;
  float CapitalHeight() const { return capitalHeight_; }
  float LineHeight() const;
  Drawing Draw(unsigned glyph, const Cut& cut) const;

 private:
  struct Face;

  std::unique_ptr<Face> face_;
  float capitalHeight_ = 0.7f;
  mutable std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
