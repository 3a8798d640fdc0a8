#pragma once

#include <functional>
#include <future>

#include "engine/core/Picture.h"
#include "engine/render/gpu/GpuObject.h"
#include "engine/scene/Resources.h"

namespace engine {

/// A picture for drawing, from a .png resource, or else a .ktx one of raw RGBA that loads without decoding.
/// Its pixels are read and handed to the graphics library only when it is first drawn. A .json file beside
/// the picture may give its `border`, and may turn its `mipmaps` off.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  static constexpr char kExtension[] = ".png";
  /// Unscaled seconds after it was last drawn that a texture read from a file gives its pixels back to the
  /// graphics library; the next draw reads them again.
  static constexpr float kKeptUndrawnSeconds = 10;

  static Asset<Texture> Read(const std::string& path);
  /// From the bytes of a picture file.
  static Asset<Texture> FromEncoded(std::string bytes);
  /// One that its maker fills, such as a sheet of glyphs.
  static std::shared_ptr<Texture> Make(const Picture& picture);
  ~Texture();

  /// Replaces the pixels from this top left corner on.
  void Update(int x, int y, const Picture& picture);

  Vec2 Size() const { return size_; }
  /// The resource path; empty for one that was made.
  const std::string& Path() const { return path_; }
  /// The edges that do not stretch in a sliced image (left, top, right, bottom), in pixels.
  Vec4 Border() const { return border_; }
  /// Decodes it anew with each call.
  Picture Pixels() const;
  /// For one that is about to be drawn: decodes it on another thread, unless that has been done.
  void Prepare() const;
  /// The memory that it holds: its pixels in the graphics library's hands, once drawn, and those of one made.
  size_t Bytes() const;
  /// Lets the pixels of those that have not been drawn for kKeptUndrawnSeconds go, so that what a scene holds
  /// but no longer shows, such as the guns that are not in hand, does not stay in memory.
  static void ReleaseUndrawn(float now);

 private:
  friend class Gpu;
  struct Drawn;
  /// RGBA pixels of the texture's size, freed with std::free.
  using Decoded = std::unique_ptr<uint8_t, void (*)(void*)>;

  void ReadOptions();
  Decoded Decode() const;
  bool IsRaw() const;
  Decoded ReadRaw() const;
  /// Hands over strips of rows in the file's order: the index of the first, their count and their pixels,
  /// which the taker may change.
  void ReadRawRows(int rowsAtOnce, const std::function<void(int, int, uint8_t*)>& take) const;
  bool IsMade() const { return !made_.rgba.empty(); }
  /// The graphics library's name for it.
  unsigned Uploaded() const;

  glm::ivec2 size_{0};
  std::string path_;
  Vec4 border_;
  bool mipmaps_ = true;
  // The pixels come from one of these three.
  std::filesystem::path file_;
  std::string encoded_;
  Picture made_;
  mutable GpuObject object_;
  /// Unscaled seconds.
  mutable float lastDrawn_ = 0;
  /// Waited for when it is destroyed, before what the decoder reads.
  mutable std::future<Decoded> prepared_;
};

/// A texture that is shown whole.
using Sprite = Texture;

}  // namespace engine
