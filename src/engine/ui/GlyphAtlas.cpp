/*
 * Draws a glyph on the first request for its font and cut, then serves it from a sheet that is
 * filled row by row. Trim drops entries and sheets together, because the entries hold plain
 * pointers to the sheets.
 */
#include "engine/ui/GlyphAtlas.h"

#include <utility>

namespace engine {

const GlyphAtlas::Entry& GlyphAtlas::Find(const Asset<Font>& font, unsigned glyph, const Font::Cut& cut) {
  const auto [entry, isNew] = entries_.try_emplace({font, glyph, cut});
  if (isNew) entry->second = Pack(font->Draw(glyph, cut));
  return entry->second;
}

void GlyphAtlas::Trim() {
  if (SheetCount() > kMostSheets) *this = {};
}

GlyphAtlas::Entry GlyphAtlas::Pack(const Font::Drawing& drawing) {
  const glm::ivec2 size(drawing.picture.width, drawing.picture.height);
  if (size.x == 0 || std::max(size.x, size.y) > kSheetSize) return {};
  // The new row starts below the tallest glyph of the last one.
  if (next_.x + size.x > kSheetSize) next_ = {0, next_.y + std::exchange(rowHeight_, 0)};
  if (sheets_.empty() || next_.y + size.y > kSheetSize) {
    sheets_.push_back(Texture::Make(Picture(kSheetSize, kSheetSize), Texture::MadeCopy::DroppedOnceDrawn));
    next_ = {0, 0};
    rowHeight_ = 0;
  }
  const Vec2 corner = next_;
  sheets_.back()->Update(next_.x, next_.y, drawing.picture);
  next_.x += size.x;
  rowHeight_ = std::max(rowHeight_, size.y);

  const Vec2 down(0, size.y), across(size.x, 0);
  // Rows run down the sheet but area has y up, so v falls: a glyph 20 high in the first row goes
  // from 20/1024 to 0.
  return {sheets_.back().get(),
          {drawing.corner - down, drawing.corner + across},
          {(corner + down) / float{kSheetSize}, (corner + across) / float{kSheetSize}}};
}

}  // namespace engine
