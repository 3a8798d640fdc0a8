/*
 * Splits a text into characters, each with the colour of the innermost open tag. ReadMarkup tries
 * an opening tag, then a closing one, and takes one character otherwise, so each round consumes at
 * least a byte. The results point into the given text, which must outlive them.
 */
#include "engine/ui/Markup.h"

#include <bit>
#include <charconv>

namespace engine {
namespace {

constexpr std::string_view kOpeningTag = "<color=#";
constexpr std::string_view kClosingTag = "</color>";

std::optional<Color> TakeOpeningTag(std::string_view& text) {
  if (!text.starts_with(kOpeningTag)) return std::nullopt;
  const std::string_view rest = text.substr(kOpeningTag.size());
  uint32_t bits = 0;
  const size_t digits = std::from_chars(rest.data(), rest.data() + rest.size(), bits, 16).ptr - rest.data();
  // The parser stops at the first character that is no hex digit; a missing or overlong number
  // fails the count here, and text is left untouched.
  if ((digits != 6 && digits != 8) || !rest.substr(digits).starts_with('>')) return std::nullopt;
  // Six digits get full alpha: ff8000 becomes ff8000ff.
  if (digits == 6) bits = bits << 8 | 0xff;
  text = rest.substr(digits + 1);
  return Color::FromBytes(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff);
}

MarkedCharacter FirstCharacter(std::string_view text) {
  const MarkedCharacter malformed{U'\uFFFD', text.substr(0, 1)};
  const auto lead = static_cast<unsigned char>(text[0]);
  // Leading one bits give the length: none for ASCII, 2 to 4 for a sequence, and 1 for a stray
  // continuation byte.
  const size_t length = std::countl_one(lead);
  if (length == 0) return {lead, text.substr(0, 1)};
  if (length == 1 || length > 4 || length > text.size()) return malformed;
  // Keeps the lead byte's payload: for E2 82 AC the length is 3, the mask 0x0f, and the code ends
  // as 0x20AC.
  char32_t code = lead & (0x7f >> length);
  for (const unsigned char byte : text.substr(1, length - 1)) {
    if (std::countl_one(byte) != 1) return malformed;
    code = code << 6 | (byte & 0x3f);
  }
  return {code, text.substr(0, length)};
}

}  // namespace

std::vector<MarkedCharacter> ReadMarkup(std::string_view text) {
  std::vector<MarkedCharacter> characters;
  std::vector<Color> colors;
  while (!text.empty()) {
    if (const std::optional<Color> color = TakeOpeningTag(text)) {
      colors.push_back(*color);
    } else if (!colors.empty() && text.starts_with(kClosingTag)) {
      // Returns to the enclosing tag's colour. With no tag open, a closing tag is read as text.
      colors.pop_back();
      text.remove_prefix(kClosingTag.size());
    } else {
      MarkedCharacter& character = characters.emplace_back(FirstCharacter(text));
      if (!colors.empty()) character.color = colors.back();
      text.remove_prefix(character.bytes.size());
    }
  }
  return characters;
}

}  // namespace engine
