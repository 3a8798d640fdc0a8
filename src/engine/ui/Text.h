#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Font;

NAMED_ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// UTF-8 text, crisp at any scale, with `<color=#rrggbb>` tags. Glyphs that its font lacks come from
/// "Fonts/Fallback". Public members are template fields.
class Text final : public Graphic {
 public:
  void Fields(FieldVisitor& field) override;

  /// What it needs at its full size, wrapped to its area's width if it wraps.
  Vec2 PreferredSize() const;

  std::string text;
  /// "Fonts/Body" when not set.
  Asset<Font> font;
  float size = 32;
  TextAlign align = TextAlign::Center;
  bool wrap = false;
  /// Text that would not fit its area is drawn smaller.
  bool shrink = true;
  bool capitals = false;
  /// Canvas units between letters, and lines as a multiple of the font's own spacing.
  float letterSpacing = 0;
  float lineSpacing = 1;
  float outline = 0;
  Color outlineColor = Color::Black();
  Vec2 shadow;
  Color shadowColor{0, 0, 0, 0.6f};
};

}  // namespace engine
