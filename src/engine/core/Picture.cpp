/*
 * Holds RGBA bytes row by row and converts them to and from encoded files through the stb
 * libraries. Colours pass through as floats from 0 to 1 and are stored as bytes. At and Set do not
 * check their coordinates, so callers must stay inside the picture.
 */
#include "engine/core/Picture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <stdexcept>

namespace engine {
namespace {

constexpr int kChannels = 4;

// Rounds instead of truncating, so a byte read by At and written by Set comes back unchanged.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::lround(Clamp01(channel) * 255)); }

}  // namespace

Picture::Picture(int width, int height, Color fill)
    : width(width), height(height), rgba(static_cast<size_t>(width) * height * kChannels) {
  // The vector starts zeroed, which already is the clear colour.
  if (fill == Color::Clear()) return;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) Set(x, y, fill);
  }
}

Picture Picture::Decode(std::string_view bytes) {
  Picture picture;
  stbi_uc* pixels =
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                            &picture.width, &picture.height, nullptr, kChannels);
  if (!pixels) throw std::runtime_error("not a readable picture");
  picture.rgba.assign(pixels, pixels + static_cast<size_t>(picture.width) * picture.height * kChannels);
  stbi_image_free(pixels);
  return picture;
}

std::string Picture::EncodePng() const {
  std::string png;
  const auto append = [](void* out, void* data, int size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
  };
  if (!stbi_write_png_to_func(append, &png, width, height, kChannels, rgba.data(), width * kChannels)) {
    throw std::runtime_error("cannot encode the picture");
  }
  return png;
}

Color Picture::At(int x, int y) const {
  // Widened before multiplying, so the index of a large picture does not overflow int.
  const uint8_t* pixel = &rgba[(static_cast<size_t>(y) * width + x) * kChannels];
  return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Picture::Set(int x, int y, Color color) {
  uint8_t* pixel = &rgba[(static_cast<size_t>(y) * width + x) * kChannels];
  pixel[0] = ToByte(color.r);
  pixel[1] = ToByte(color.g);
  pixel[2] = ToByte(color.b);
  pixel[3] = ToByte(color.a);
}

}  // namespace engine
