/*
 * Turns the fields of a text into a typeset Paragraph and hands it to Typist for painting.
 * Measuring and painting both go through Typeset but keep a paragraph each, because measuring
 * never shrinks and painting may, so a shared one would be set anew at each switch.
 */
#include "engine/ui/Text.h"

#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Typist.h"

namespace engine {

Rect Aligned(Vec2 size, Rect room, TextAlign align) {
  constexpr int kPerRow = 3;
  const int column = static_cast<int>(align) % kPerRow, row = static_cast<int>(align) / kPerRow;
  // The enum runs row by row from the top while y grows upwards, hence the flipped row. Right is
  // 5, so column 2 and row 1: the corner moves by the whole spare width and half the spare height.
  const Vec2 corner = room.min + (room.Size() - size) * Vec2(column, kPerRow - 1 - row) * 0.5f;
  return {corner, corner + size};
}

void Text::Fields(FieldVisitor& field) {
  Graphic::Fields(field);
  field("text", text);
  field("font", font);
  field("size", size);
  field("align", align);
  field("wrap", wrap);
  field("shrink", shrink);
  field("capitals", capitals);
  field("letterSpacing", letterSpacing);
  field("lineSpacing", lineSpacing);
  field("shade", shade);
  field("outline", outline);
  field("outlineColor", outlineColor);
  field("shadow", shadow);
  field("shadowColor", shadowColor);
}

Vec2 Text::PreferredSize() const { return Typeset(measured_, false).Size(); }

std::string Text::PlainText() const {
  std::string plain;
  for (const MarkedCharacter& character : ReadMarkup(text)) plain += character.bytes;
  return plain;
}

void Text::Paint(const Brush& brush) const {
  // Alpha 0 drops the shadow and the outline too, and spares the typesetting.
  if (color.a > 0 && size > 0 && !text.empty()) Typist(*this, Typeset(drawn_, shrink), brush).Paint();
}

const Paragraph& Text::Typeset(std::shared_ptr<const Paragraph>& kept, bool shrinking) const {
  Paragraph::Request request{.text = text,
                             .font = font ? font : Resources::Require<Font>("Fonts/Body"),
                             .size = size,
                             .letterSpacing = letterSpacing,
                             .lineSpacing = lineSpacing,
                             .capitals = capitals,
                             .wrap = wrap,
                             .shrink = shrinking,
                             .room = Area().Size()};
  // A new area size also makes the requests differ. The returned reference lasts only until this
  // cache is replaced.
  if (!kept || kept->Requested() != request) kept = std::make_shared<Paragraph>(std::move(request));
  return *kept;
}

}  // namespace engine
