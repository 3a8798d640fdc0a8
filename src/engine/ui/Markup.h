#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A character of a text, with the colour that its tags give it.
struct MarkedCharacter {
  char32_t code;
  /// Its bytes within the text.
  std::string_view bytes;
  std::optional<Color> color;
};

/// Reads UTF-8 with `<color=#rrggbb>` or `<color=#rrggbbaa>` and `</color>`. What is no such tag is text, and
/// a malformed byte is the replacement character.
std::vector<MarkedCharacter> ReadMarkup(std::string_view text);

}  // namespace engine
