#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <malloc.h>
#include <stb_image.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>

#include "engine/core/Errors.h"
#include "engine/core/Ktx.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/core/Workers.h"

namespace engine {
namespace {

constexpr int kChannels = 4;
constexpr int kLargestSide = 8192;
constexpr char kRawExtension[] = ".ktx";
constexpr int kRawRowsAtOnce = 128;
constexpr size_t kReleasedBytesTrimmed = size_t{4} << 20;
/// A battlefield's first frame decodes a few dozen pictures at once; more threads than this gain little
/// there and leave the memory allocator with more pools.
constexpr int kMostDecoders = 4;

/// The same few threads decode every picture, for as long as the program runs.
Workers& Decoders() {
  static Workers workers(Workers::Fitting(kMostDecoders));
  return workers;
}

glm::ivec2 CheckedSize(bool readable, glm::ivec2 size, const std::string& name) {
  if (!readable) throw ContentError(name + ": not a readable picture");
  if (std::max(size.x, size.y) > kLargestSide) throw ContentError(name + ": the picture is too large");
  return size;
}

/// Filtering straight colours would let those of invisible pixels bleed into the edges. Each colour c becomes
/// (c × alpha + 127) / 255, worked out for red and blue together and then green.
void Premultiply(std::span<uint8_t> rgba) {
  static_assert(std::endian::native == std::endian::little, "a pixel's alpha is its highest byte");
  constexpr uint32_t kRedBlue = 0x00FF00FF;
  for (size_t i = 0; i < rgba.size(); i += kChannels) {
    uint32_t pixel;
    std::memcpy(&pixel, &rgba[i], sizeof pixel);
    const uint32_t alpha = pixel >> 24;
    // In each 16-bit lane, x = c × alpha + 128; then (x + x / 256) / 256 is the quotient above.
    uint32_t redBlue = (pixel & kRedBlue) * alpha + 0x00800080;
    uint32_t green = ((pixel >> 8) & 0xFF) * alpha + 0x80;
    redBlue = ((redBlue + ((redBlue >> 8) & kRedBlue)) >> 8) & kRedBlue;
    green = ((green + (green >> 8)) >> 8) & 0xFF;
    pixel = (pixel & 0xFF000000) | redBlue | (green << 8);
    std::memcpy(&rgba[i], &pixel, sizeof pixel);
  }
}

void SendPixels(int x, int y, glm::ivec2 size, const uint8_t* rgba) {
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

}  // namespace

Asset<Texture> Texture::Read(const std::string& path) {
  auto texture = std::make_shared<Texture>();
  if (const auto png = Resources::Locate(path, ".png")) {
    glm::ivec2 size;
    const bool readable = stbi_info(png->c_str(), &size.x, &size.y, nullptr);
    texture->size_ = CheckedSize(readable, size, path + ".png");
    texture->file_ = *png;
  } else if (const auto raw = Resources::Locate(path, kRawExtension)) {
    std::ifstream file(*raw, std::ios::binary);
    texture->size_ =
        CheckedSize(true, ktx::ReadLayout(file, path + kRawExtension).size, path + kRawExtension);
    texture->file_ = *raw;
  } else {
    return {};
  }
  texture->path_ = path;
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

Asset<Texture> Texture::FromEncodedIn(std::filesystem::path file, size_t offset,
                                      std::span<const unsigned char> bytes) {
  glm::ivec2 size;
  const bool readable =
      stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &size.x, &size.y, nullptr);
  auto texture = std::make_shared<Texture>();
  texture->size_ = CheckedSize(readable, size, "embedded image");
  texture->file_ = std::move(file);
  texture->encodedOffset_ = offset;
  texture->encodedSize_ = bytes.size();
  return texture;
}

std::shared_ptr<Texture> Texture::Make(Picture picture, MadeCopy copy) {
  if (picture.rgba.empty()) throw std::invalid_argument("a texture needs at least one pixel");
  auto texture = std::make_shared<Texture>();
  texture->size_ = {picture.width, picture.height};
  texture->made_ = std::move(picture);
  texture->madeCopy_ = copy;
  // What is made is drawn pixel for pixel, and may change.
  texture->mipmaps_ = false;
  return texture;
}

void Texture::Update(int x, int y, const Picture& picture) {
  if (!IsMade() || x < 0 || y < 0 || x + picture.width > size_.x || y + picture.height > size_.y) {
    throw std::out_of_range("the picture does not lie within a texture that was made");
  }
  const size_t rowBytes = static_cast<size_t>(picture.width) * kChannels;
  if (HasMadeCopy()) {
    for (int row = 0; row < picture.height; ++row) {
      const size_t target = (static_cast<size_t>(y + row) * size_.x + x) * kChannels;
      std::copy_n(picture.rgba.data() + row * rowBytes, rowBytes, made_.rgba.data() + target);
    }
  }
  if (!object_) return;
  glBindTexture(GL_TEXTURE_2D, object_.Name());
  Picture premultiplied = picture;
  Premultiply(premultiplied.rgba);
  SendPixels(x, y, {picture.width, picture.height}, premultiplied.rgba.data());
}

bool Texture::HasMadeCopy() const { return !made_.rgba.empty(); }

Picture Texture::Pixels() const {
  if (IsMade() && !HasMadeCopy())
    throw std::logic_error("the texture's pixels are only in the graphics library");
  if (IsMade()) return made_;
  Picture picture(size_.x, size_.y);
  std::copy_n(Decode().get(), picture.rgba.size(), picture.rgba.data());
  return picture;
}

Texture::Decoded Texture::Decode() const {
  const size_t bytes = static_cast<size_t>(size_.x) * size_.y * kChannels;
  if (IsMade()) {
    // Its pixels went with a context that has ended.
    if (!HasMadeCopy())
      throw std::logic_error("a texture that dropped its pixels was drawn in a later context");
    Decoded copy(static_cast<uint8_t*>(std::malloc(bytes)), std::free);
    if (!copy) throw std::bad_alloc();
    std::copy_n(made_.rgba.data(), bytes, copy.get());
    return copy;
  }
  if (IsRaw()) return ReadRaw();
  // Straight from the file, and kept in the decoder's own buffer: reading the file first, or copying the
  // pixels into a Picture, would hold a large battlefield's atlas two or three times over while it decodes.
  // An embedded picture is small, and its bytes are read for each decoding rather than kept.
  glm::ivec2 size;
  const bool embedded = encodedSize_ > 0;
  const std::string readAgain = embedded ? ReadEncoded() : std::string();
  const std::string& encoded = embedded ? readAgain : encoded_;
  Decoded pixels(
      file_.empty() || embedded
          ? stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(encoded.data()),
                                  static_cast<int>(encoded.size()), &size.x, &size.y, nullptr, kChannels)
          : stbi_load(file_.c_str(), &size.x, &size.y, nullptr, kChannels),
      stbi_image_free);
  const std::string name = path_.empty() ? "a model's embedded image" : path_ + ".png";
  if (!pixels) throw ContentError(name + ": not a readable picture");
  if (size != size_) throw ContentError(name + ": its size has changed");
  return pixels;
}

std::string Texture::ReadEncoded() const {
  std::ifstream file(file_, std::ios::binary);
  std::string bytes(encodedSize_, '\0');
  file.seekg(static_cast<std::streamoff>(encodedOffset_));
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file) throw ContentError(file_.filename().string() + ": the file ends before an embedded image");
  return bytes;
}

Texture::Decoded Texture::ReadRaw() const {
  const size_t rowBytes = static_cast<size_t>(size_.x) * kChannels;
  Decoded pixels(static_cast<uint8_t*>(std::malloc(rowBytes * size_.y)), std::free);
  if (!pixels) throw std::bad_alloc();
  ReadRawRows(size_.y, [&](int top, int rows, uint8_t* strip) {
    std::copy_n(strip, rows * rowBytes, pixels.get() + top * rowBytes);
  });
  return pixels;
}

bool Texture::IsRaw() const { return file_.extension() == kRawExtension; }

void Texture::ReadRawRows(int rowsAtOnce, const std::function<void(int, int, uint8_t*)>& take) const {
  const std::string name = path_ + kRawExtension;
  std::ifstream file(file_, std::ios::binary);
  const ktx::Layout layout = ktx::ReadLayout(file, name);
  if (layout.size != size_) throw ContentError(name + ": its size has changed");
  const size_t rowBytes = static_cast<size_t>(size_.x) * kChannels;
  std::vector<uint8_t> strip(rowBytes * std::min(rowsAtOnce, size_.y));
  for (int read = 0; read < size_.y; read += rowsAtOnce) {
    const int rows = std::min(rowsAtOnce, size_.y - read);
    file.read(reinterpret_cast<char*>(strip.data()), static_cast<std::streamsize>(rows * rowBytes));
    if (!file) throw ContentError(name + ": the file ends early");
    if (layout.topFirst) {
      take(read, rows, strip.data());
      continue;
    }
    for (int row = 0; row < rows / 2; ++row) {
      uint8_t* upper = strip.data() + row * rowBytes;
      std::swap_ranges(upper, upper + rowBytes, strip.data() + (rows - 1 - row) * rowBytes);
    }
    take(size_.y - read - rows, rows, strip.data());
  }
}

Texture::~Texture() {
  // A decoder may still be reading its file or bytes.
  if (prepared_.valid()) prepared_.wait();
}

/// Those whose pixels are decoded ahead of their first draw on other threads, and those waiting for room.
struct Texture::Decoding {
  std::vector<std::weak_ptr<const Texture>> ahead;
  std::deque<std::weak_ptr<const Texture>> waiting;

  size_t AheadBytes() {
    std::erase_if(ahead, [](const std::weak_ptr<const Texture>& held) {
      const auto texture = held.lock();
      return !texture || !texture->prepared_.valid();
    });
    size_t bytes = 0;
    for (const std::weak_ptr<const Texture>& held : ahead) bytes += held.lock()->PixelBytes();
    return bytes;
  }
};

void Texture::Prepare() const {
  if (object_ || prepared_.valid() || IsRaw() || waiting_) return;
  if (IsMade()) {
    prepared_ = std::async(std::launch::deferred, [this] { return Premultiplied(Decode()); });
    return;
  }
  Decoding& decoding = PerRun<Decoding>();
  auto self = weak_from_this();
  if (!self.expired() && !decoding.ahead.empty() &&
      decoding.AheadBytes() + PixelBytes() > kDecodedAheadBytes) {
    waiting_ = true;
    decoding.waiting.push_back(std::move(self));
    return;
  }
  DecodeAhead();
}

void Texture::DecodeAhead() const {
  waiting_ = false;
  prepared_ = Decoders().Run([this] { return Premultiplied(Decode()); });
  if (auto self = weak_from_this(); !self.expired()) PerRun<Decoding>().ahead.push_back(std::move(self));
}

void Texture::DecodeWaiting() {
  Decoding& decoding = PerRun<Decoding>();
  while (!decoding.waiting.empty()) {
    const auto texture = decoding.waiting.front().lock();
    if (texture && texture->waiting_ && !decoding.ahead.empty() &&
        decoding.AheadBytes() + texture->PixelBytes() > kDecodedAheadBytes) {
      return;
    }
    decoding.waiting.pop_front();
    if (texture && texture->waiting_) texture->DecodeAhead();
  }
}

Texture::Decoded Texture::Premultiplied(Decoded pixels) const {
  Premultiply({pixels.get(), PixelBytes()});
  return pixels;
}

size_t Texture::PixelBytes() const { return static_cast<size_t>(size_.x) * size_.y * kChannels; }

size_t Texture::Bytes() const {
  size_t bytes = made_.rgba.size() + encoded_.size();
  if (!object_) return bytes;
  const int levels = mipmaps_ ? std::bit_width(static_cast<unsigned>(std::max(size_.x, size_.y))) : 1;
  for (int level = 0; level < levels; ++level) {
    bytes += static_cast<size_t>(std::max(size_.x >> level, 1)) * std::max(size_.y >> level, 1) * kChannels;
  }
  return bytes;
}

/// Those that hold pixels in the graphics library's hands.
struct Texture::Drawn {
  std::vector<std::weak_ptr<const Texture>> textures;
  /// The count of frames drawn before the one being drawn.
  uint64_t frame = 0;
  /// The frame that a new scene draws first, while its last has yet to be let go.
  std::optional<uint64_t> sceneBegins;
};

void Texture::ReleaseUndrawn(float now) {
  Drawn& drawn = PerRun<Drawn>();
  const uint64_t frame = drawn.frame++;
  std::optional<uint64_t> sceneBegan;
  if (drawn.sceneBegins && frame >= *drawn.sceneBegins)
    sceneBegan = *std::exchange(drawn.sceneBegins, std::nullopt);
  size_t released = 0;
  std::erase_if(drawn.textures, [&](const std::weak_ptr<const Texture>& held) {
    const auto texture = held.lock();
    if (!texture) return true;
    if (!texture->object_) return true;
    // What is made has no file to read again, and may have been changed since.
    if (texture->IsMade()) return false;
    const bool onlyTheLastScenes = sceneBegan && texture->lastDrawnFrame_ < *sceneBegan;
    if (!onlyTheLastScenes && now - texture->lastDrawn_ <= kKeptUndrawnSeconds) return false;
    released += texture->Bytes();
    texture->object_ = {};
    return true;
  });
  // The graphics library frees the pixels among what stays, and the heap would keep those pages.
  if (released >= kReleasedBytesTrimmed) malloc_trim(0);
}

void Texture::NewScene() {
  Drawn& drawn = PerRun<Drawn>();
  drawn.sceneBegins = drawn.frame;
}

unsigned Texture::Uploaded() const {
  lastDrawn_ = Time::UnscaledNow();
  lastDrawnFrame_ = PerRun<Drawn>().frame;
  if (object_) return object_.Name();
  if (auto self = weak_from_this(); !self.expired()) PerRun<Drawn>().textures.push_back(std::move(self));
  Prepare();
  // It is needed now, room or not.
  if (waiting_) DecodeAhead();
  // The pixels before the storage, and the mipmaps after the pixels are freed: the graphics library's copy
  // then never lies beside the decoder's buffers, nor the decoded pixels beside the mipmaps being made.
  Decoded pixels(nullptr, std::free);
  if (prepared_.valid()) Guarded([this, &pixels] { pixels = prepared_.get(); });
  DecodeWaiting();
  object_ = GpuObject(GpuObject::Kind::Texture);
  const int levels = mipmaps_ ? std::bit_width(static_cast<unsigned>(std::max(size_.x, size_.y))) : 1;
  glBindTexture(GL_TEXTURE_2D, object_.Name());
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size_.x, size_.y);
  if (pixels) SendPixels(0, 0, size_, pixels.get());
  // Raw pixels need no other thread, and a strip at a time never holds a second copy of a large picture.
  if (IsRaw()) {
    Guarded([this] {
      ReadRawRows(kRawRowsAtOnce, [this](int top, int rows, uint8_t* strip) {
        Premultiply({strip, static_cast<size_t>(rows) * size_.x * kChannels});
        SendPixels(0, top, {size_.x, rows}, strip);
      });
    });
  }
  pixels.reset();
  if (madeCopy_ == MadeCopy::DroppedOnceDrawn) std::vector<uint8_t>().swap(made_.rgba);
  if (levels > 1) glGenerateMipmap(GL_TEXTURE_2D);
  return object_.Name();
}

}  // namespace engine
