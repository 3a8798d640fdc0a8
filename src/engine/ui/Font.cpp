/*
 * Reads scalable fonts with FreeType, measures their characters and draws single glyphs as
 * pictures. Measures are taken unscaled and given as shares of the em, so they hold for all sizes,
 * while Draw sets a pixel size on the shared face. Calls on one font must therefore not overlap
 * between threads, even though they are const.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "engine/core/Errors.h"

namespace engine {
namespace {

/// Some fonts ask for lines so close that paragraphs are hard to read.
constexpr float kLeastLineHeight = 1.15f;

// FreeType counts in 64ths of a pixel: 1.5 becomes 96.
FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

// Replaces the glyph by its outer border, `pixels` further out on all sides. Without a stroker the
// glyph stays as it was.
void Grow(FT_Library library, FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker)) return;
  FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

Font::Drawing ToDrawing(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& bitmap = glyph.bitmap;
  const int width = bitmap.width, height = bitmap.rows;
  if (width == 0 || height == 0) return {};
  // A clear margin of one pixel lets the edges fade out when the picture is smoothed. It is white
  // and not black, so that they do not darken.
  Picture picture(width + 2, height + 2, Color::White().WithAlpha(0));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Coverage becomes alpha. Rows are `pitch` bytes apart, which can be more than the width.
      picture.Set(x + 1, y + 1, Color::FromBytes(255, 255, 255, bitmap.buffer[y * bitmap.pitch + x]));
    }
  }
  // Moves the corner out by the margin; `top` counts upwards from the baseline.
  return {std::move(picture), Vec2(glyph.left - 1, glyph.top + 1)};
}

}  // namespace

/// Each font has a library of its own, since an asset may outlive the run.
struct Font::Face {
  // Frees the face along with the library, also when the constructor throws.
  ~Face() { FT_Done_FreeType(library); }

  float ToShare(FT_Pos units) const { return static_cast<float>(units) / face->units_per_EM; }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

Asset<Font> Font::Read(const std::string& path) {
  for (const char* extension : {".otf", ".ttf"}) {
    if (const auto file = Resources::Locate(path, extension)) return std::make_shared<Font>(*file);
  }
  return nullptr;
}

Font::Font(const std::filesystem::path& file) : face_(std::make_unique<Face>()) {
  // FreeType returns 0 for success, so the chain stops at the first failure and the face is not
  // touched before it is open.
  if (FT_Init_FreeType(&face_->library) || FT_New_Face(face_->library, file.c_str(), 0, &face_->face) ||
      !FT_IS_SCALABLE(face_->face)) {
    throw ContentError(file.lexically_relative(Resources::Root()).string() + ": not a readable font");
  }
  if (!FT_Load_Char(face_->face, 'H', FT_LOAD_NO_SCALE)) {
    capitalHeight_ = face_->ToShare(face_->face->glyph->metrics.horiBearingY);
  }
}

// Defined here because the unique_ptr needs the complete Face to delete it.
Font::~Font() = default;

Font::Glyph Font::GlyphOf(char32_t character) const {
  // Measures a character only once. One that the font lacks gets index 0, the font's sign for a
  // missing glyph.
  const auto [entry, isNew] = glyphs_.try_emplace(character);
  Glyph& glyph = entry->second;
  if (!isNew) return glyph;
  glyph.index = FT_Get_Char_Index(face_->face, character);
  if (!FT_Load_Glyph(face_->face, glyph.index, FT_LOAD_NO_SCALE)) {
    glyph.advance = face_->ToShare(face_->face->glyph->metrics.horiAdvance);
  }
  return glyph;
}

float Font::LineHeight() const { return std::max(kLeastLineHeight, face_->ToShare(face_->face->height)); }

Font::Drawing Font::Draw(unsigned glyph, const Cut& cut) const {
  FT_Glyph shape = nullptr;
  // A resolution of 0 means 72 dpi, where a point is a pixel. Embedded bitmaps are refused because
  // the stroker needs an outline.
  if (FT_Set_Char_Size(face_->face, 0, ToFixed(cut.size), 0, 0) ||
      FT_Load_Glyph(face_->face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) ||
      FT_Get_Glyph(face_->face->glyph, &shape)) {
    return {};
  }
  if (cut.outline > 0) Grow(face_->library, shape, cut.outline);
  FT_Vector shift{ToFixed(cut.shift), 0};
  const bool failed = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &shift, /*destroy=*/true);
  // Success has swapped the shape for its bitmap and freed the old one, and failure leaves the old
  // one in place, so this frees whichever remains.
  const std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> owner(shape, FT_Done_Glyph);
  return failed ? Drawing{} : ToDrawing(*reinterpret_cast<FT_BitmapGlyph>(shape));
}

}  // namespace engine
