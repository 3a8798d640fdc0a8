#pragma once

#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Paragraph;

NAMED_ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// Where something of this size lies when it is aligned in the room.
Rect Aligned(Vec2 size, Rect room, TextAlign align);

/// UTF-8 text, crisp at any scale, with `<color=#rrggbb>` tags. Glyphs that its font lacks come from
/// "Fonts/Fallback". Public members are template fields.
class Text final : public Graphic {
 public:
  void Fields(FieldVisitor& field) override;

  /// What it needs at its full size, wrapped to its area's width if it wraps.
  Vec2 PreferredSize() const;
  /// As it reads: without the tags.
  std::string PlainText() const;
  void Paint(const Brush& brush) const override;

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
  /// Multiplies the colour towards the foot of each letter.
  Color shade;
  float outline = 0;
  Color outlineColor = Color::Black();
  Vec2 shadow;
  Color shadowColor{0, 0, 0, 0.6f};

 private:
  /// Set anew only when something that shapes it has changed.
  const Paragraph& Typeset(std::shared_ptr<const Paragraph>& kept, bool shrinking) const;

  mutable std::shared_ptr<const Paragraph> drawn_;
  mutable std::shared_ptr<const Paragraph> measured_;
};

}  // namespace engine
