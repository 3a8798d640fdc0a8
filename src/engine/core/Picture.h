#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Pixels in memory: eight-bit RGBA with straight alpha, the top row first.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  Picture() = default;
  Picture(int width, int height, Color fill = Color::Clear());

  /// Throws when the bytes are not a picture.
  static Picture Decode(std::string_view bytes);
  std::string EncodePng() const;

  Color At(int x, int y) const;
  void Set(int x, int y, Color color);
};

}  // namespace engine
