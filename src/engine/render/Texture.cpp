#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <stb_image.h>

#include <algorithm>
#include <bit>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/core/Files.h"

namespace engine {
namespace {

constexpr int kChannels = 4;
constexpr int kLargestSide = 8192;

glm::ivec2 CheckedSize(bool readable, glm::ivec2 size, const std::string& name) {
  if (!readable) throw ContentError(name + ": not a readable picture");
  if (std::max(size.x, size.y) > kLargestSide) throw ContentError(name + ": the picture is too large");
  return size;
}

/// Filtering straight colours would let those of invisible pixels bleed into the edges.
Picture Premultiply(Picture picture) {
  for (size_t i = 0; i < picture.rgba.size(); i += kChannels) {
    uint8_t* pixel = &picture.rgba[i];
    if (pixel[3] == 255) continue;
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
  }
  return picture;
}

void SendPixels(int x, int y, const Picture& picture) {
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  picture.rgba.data());
}

}  // namespace

Asset<Texture> Texture::Read(const std::string& path) {
  const std::optional<std::filesystem::path> file = Resources::Locate(path, ".png");
  if (!file) return {};
  glm::ivec2 size;
  const bool readable = stbi_info(file->c_str(), &size.x, &size.y, nullptr);
  auto texture = std::make_shared<Texture>();
  texture->size_ = CheckedSize(readable, size, path + ".png");
  texture->path_ = path;
  texture->file_ = *file;
  texture->ReadOptions();
  return texture;
}

void Texture::ReadOptions() {
  const std::optional<std::string> text = Resources::ReadText(path_, ".json");
  if (!text) return;
  try {
    const auto options = nlohmann::json::parse(*text);
    const auto sides = options.value("border", std::array<float, 4>{});
    border_ = {sides[0], sides[1], sides[2], sides[3]};
    mipmaps_ = options.value("mipmaps", true);
  } catch (const nlohmann::json::exception& error) {
    throw ContentError(path_ + ".json: " + error.what());
  }
}

Asset<Texture> Texture::FromEncoded(std::string bytes) {
  glm::ivec2 size;
  const bool readable = stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                              static_cast<int>(bytes.size()), &size.x, &size.y, nullptr);
  auto texture = std::make_shared<Texture>();
  texture->size_ = CheckedSize(readable, size, "embedded image");
  texture->encoded_ = std::move(bytes);
  return texture;
}

std::shared_ptr<Texture> Texture::Make(const Picture& picture) {
  if (picture.rgba.empty()) throw std::invalid_argument("a texture needs at least one pixel");
  auto texture = std::make_shared<Texture>();
  texture->size_ = {picture.width, picture.height};
  texture->made_ = picture;
  // What is made is drawn pixel for pixel, and may change.
  texture->mipmaps_ = false;
  return texture;
}

void Texture::Update(int x, int y, const Picture& picture) {
  if (x < 0 || y < 0 || x + picture.width > made_.width || y + picture.height > made_.height) {
    throw std::out_of_range("the picture does not lie within a texture that was made");
  }
  const size_t rowBytes = static_cast<size_t>(picture.width) * kChannels;
  for (int row = 0; row < picture.height; ++row) {
    const size_t target = (static_cast<size_t>(y + row) * made_.width + x) * kChannels;
    std::copy_n(picture.rgba.data() + row * rowBytes, rowBytes, made_.rgba.data() + target);
  }
  if (!object_) return;
  glBindTexture(GL_TEXTURE_2D, object_.Name());
  SendPixels(x, y, Premultiply(picture));
}

Picture Texture::Pixels() const {
  if (IsMade()) return made_;
  const std::string name = path_.empty() ? "a model's embedded image" : path_ + ".png";
  try {
    Picture picture = Picture::Decode(file_.empty() ? encoded_ : ReadFile(file_));
    if (glm::ivec2(picture.width, picture.height) != size_) throw std::runtime_error("its size has changed");
    return picture;
  } catch (const std::runtime_error& error) {
    throw ContentError(name + ": " + error.what());
  }
}

void Texture::Prepare() const {
  if (object_ || prepared_.valid()) return;
  prepared_ = std::async(IsMade() ? std::launch::deferred : std::launch::async,
                         [this] { return Premultiply(Pixels()); });
}

unsigned Texture::Uploaded() const {
  if (object_) return object_.Name();
  Prepare();
  object_ = GpuObject(GpuObject::Kind::Texture);
  const int levels = mipmaps_ ? std::bit_width(static_cast<unsigned>(std::max(size_.x, size_.y))) : 1;
  glBindTexture(GL_TEXTURE_2D, object_.Name());
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size_.x, size_.y);
  Guarded([this] { SendPixels(0, 0, prepared_.get()); });
  if (levels > 1) glGenerateMipmap(GL_TEXTURE_2D);
  return object_.Name();
}

}  // namespace engine
