/*
 * Turns marked-up text into glyphs and then into lines, with a scale that fits them into a room.
 * The constructor does all the work: ChooseGlyphs fills letters_ once, then Fit breaks them into
 * lines as often as it needs. Lines are half-open index ranges into letters_, so the letters must
 * stay as they are once broken.
 */
#include "engine/ui/Paragraph.h"

#include "engine/ui/Markup.h"

namespace engine {
namespace {

/// Forgives the rounding in an area that was sized from this very text.
constexpr float kTolerance = 0.01f;

// Covers ASCII and Latin-1, where a capital lies 32 below its small letter: é (0xE9) becomes É
// (0xC9). The division sign falls inside that range but is no letter.
char32_t ToCapital(char32_t code) {
  const bool small = (code >= 'a' && code <= 'z') || (code >= U'à' && code <= U'þ' && code != U'÷');
  return small ? code - ('a' - 'A') : code;
}

}  // namespace

Paragraph::Paragraph(Request request) : request_(std::move(request)) {
  ChooseGlyphs();
  Fit();
}

Vec2 Paragraph::Size() const {
  float width = 0;
  for (const Line& line : lines_) width = std::max(width, line.width);
  return {width, request_.size + (lines_.size() - 1) * LinePitch()};
}

float Paragraph::Baseline(size_t line) const {
  return request_.size * (1 + request_.font->CapitalHeight()) / 2 + line * LinePitch();
}

void Paragraph::ChooseGlyphs() {
  for (const MarkedCharacter& character : ReadMarkup(request_.text)) {
    if (character.code == '\r') continue;
    const char32_t code = request_.capitals ? ToCapital(character.code) : character.code;
    Asset<Font> font = request_.font;
    if (code != '\n' && font->GlyphOf(code).index == 0) font = Resources::Require<Font>("Fonts/Fallback");
    const Font::Glyph glyph = font->GlyphOf(code);
    const float advance = glyph.advance * request_.size + request_.letterSpacing;
    letters_.push_back({code, std::move(font), glyph.index, advance, character.color});
  }
}

void Paragraph::BreakLines(float width) {
  lines_.clear();
  for (size_t next = 0;;) {
    // Each pass gets further: LineFrom takes at least one letter unless it stops at a line feed,
    // which is stepped over below. A text that ends in a line feed so gets an empty last line.
    next = lines_.emplace_back(LineFrom(next, width)).end;
    while (next < letters_.size() && letters_[next].code == ' ') ++next;
    if (next == letters_.size()) return;
    if (letters_[next].code == '\n') ++next;
  }
}

Paragraph::Line Paragraph::LineFrom(size_t begin, float width) const {
  Line line{begin, begin, 0};
  std::optional<Line> upToLastWord;
  for (float pen = 0; line.end < letters_.size() && letters_[line.end].code != '\n'; ++line.end) {
    const Letter& letter = letters_[line.end];
    const bool isFirst = line.end == begin;
    // Saved before the space is added, so the width ends with the word.
    if (letter.code == ' ' && !isFirst && letters_[line.end - 1].code != ' ') upToLastWord = line;
    pen += letter.advance;
    const float reach = pen - request_.letterSpacing;
    // Without an earlier space the word itself is split. The first letter is taken however wide it
    // is, or BreakLines would never end.
    if (reach > width + kTolerance && !isFirst) return upToLastWord.value_or(line);
    line.width = reach;
  }
  return line;
}

void Paragraph::Fit() {
  constexpr float kShrinkStep = 0.94f;
  constexpr float kSmallestWrapped = 0.3f;
  const auto limit = [](float length) { return length > 0 ? length : kUnlimited; };
  const Vec2 room(limit(request_.room.x), limit(request_.room.y));

  BreakLines(request_.wrap ? room.x : kUnlimited);
  if (!request_.shrink) return;
  while (request_.wrap && Size().y * scale_ > room.y + kTolerance && scale_ > kSmallestWrapped) {
    scale_ *= kShrinkStep;
    // Line widths are at full size, so at scale 0.5 a room of 100 takes lines of 200.
    BreakLines(room.x / scale_);
  }
  const Vec2 fitting = (room + kTolerance) / glm::max(Size(), 1.f);
  scale_ = std::min({scale_, fitting.x, fitting.y});
}

}  // namespace engine
