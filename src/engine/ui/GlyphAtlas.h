#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/Font.h"

namespace engine {

/// The glyphs that have been drawn lately, packed in rows on a few sheets.
class GlyphAtlas {
 public:
  static constexpr int kMostSheets = 4;

  struct Entry {
    /// Null for a blank.
    const Texture* sheet = nullptr;
    /// Pixels from the pen.
    Rect area;
    Rect uv;
  };

  const Entry& Find(const Asset<Font>& font, unsigned glyph, const Font::Cut& cut);
  /// Starts afresh when it has grown too large. Only between frames: an overlay points into the sheets.
  void Trim();
  int SheetCount() const { return static_cast<int>(sheets_.size()); }

 private:
  static constexpr int kSheetSize = 1024;

  Entry Pack(const Font::Drawing& drawing);

  std::map<std::tuple<Asset<Font>, unsigned, Font::Cut>, Entry> entries_;
  std::vector<std::shared_ptr<Texture>> sheets_;
  glm::ivec2 next_{0};
  int rowHeight_ = 0;
};

}  // namespace engine
