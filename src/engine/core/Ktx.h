#pragma once

#include <istream>
#include <string>

#include "engine/core/Picture.h"

namespace engine {

/// Uncompressed eight-bit RGBA pictures in the Khronos texture container (KTX 1.1). Its pixels go to the
/// graphics library as they lie in the file, so a large picture loads in a fraction of a PNG's decoding time.
namespace ktx {

/// Where a file's pixels are.
struct Layout {
  glm::ivec2 size{0};
  /// From the start of the file.
  std::streamoff pixels = 0;
  /// Whether the top row comes first, as in a `Picture`.
  bool topFirst = false;
};

/// The top row first, and one level: a reader makes the mipmaps that it wants.
std::string Encode(const Picture& picture);
/// Reads the header, and throws a ContentError that names the file unless it holds one level of RGBA bytes.
Layout ReadLayout(std::istream& file, const std::string& name);

}  // namespace ktx
}  // namespace engine
