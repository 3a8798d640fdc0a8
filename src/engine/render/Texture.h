#pragma once

#include <functional>
#include <future>
#include <span>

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
  /// What is kept of pixels decoded ahead of their first draw, unless a single picture is larger: a new
  /// scene's first frame would otherwise hold the pixels of all its pictures at once.
  static constexpr size_t kDecodedAheadBytes = size_t{16} << 20;

  static Asset<Texture> Read(const std::string& path);
  /// From the bytes of a picture file.
  static Asset<Texture> FromEncoded(std::string bytes);
  /// From the bytes of a picture file that lie in `file` from `offset` on, such as one embedded in a model.
  /// Only their place is kept: each decoding reads them again.
  static Asset<Texture> FromEncodedIn(std::filesystem::path file, size_t offset,
                                      std::span<const unsigned char> bytes);
  /// Whether one that is made keeps a copy of its pixels beside the graphics library's.
  enum class MadeCopy {
    /// It can be read back, and drawn again in a later context.
    Kept,
    /// Once it is drawn its pixels are only in the graphics library's hands: for a sheet that lives no longer
    /// than its context and is never read back.
    DroppedOnceDrawn,
  };

  /// One that its maker fills, such as a sheet of glyphs.
  static std::shared_ptr<Texture> Make(Picture picture, MadeCopy copy = MadeCopy::Kept);
  ~Texture();

  /// Replaces the pixels from this top left corner on.
  void Update(int x, int y, const Picture& picture);

  Vec2 Size() const { return size_; }
  /// The resource path; empty for one that was made.
  const std::string& Path() const { return path_; }
  /// The edges that do not stretch in a sliced image (left, top, right, bottom), in pixels.
  Vec4 Border() const { return border_; }
  /// Decodes it anew with each call. Throws std::logic_error for one made to drop its copy that has been
  /// drawn.
  Picture Pixels() const;
  /// For one that is about to be drawn: decodes it on another thread, unless that has been done.
  void Prepare() const;
  /// The memory that it holds: its pixels in the graphics library's hands, once drawn, those of one made, and
  /// the encoded bytes that it keeps.
  size_t Bytes() const;
  /// After a frame is drawn: lets the pixels of those that have not been drawn for kKeptUndrawnSeconds go, so
  /// that what a scene holds but no longer shows, such as the guns that are not in hand, does not stay in
  /// memory; after the first frame of a new scene, also those that it did not draw.
  static void ReleaseUndrawn(float now);
  /// A scene that frees resources has taken over: what the last one drew need not wait kKeptUndrawnSeconds.
  static void NewScene();

 private:
  friend class Gpu;
  struct Drawn;
  struct Decoding;
  /// RGBA pixels of the texture's size, freed with std::free.
  using Decoded = std::unique_ptr<uint8_t, void (*)(void*)>;

  void ReadOptions();
  Decoded Decode() const;
  Decoded Premultiplied(Decoded pixels) const;
  size_t PixelBytes() const;
  void DecodeAhead() const;
  /// Starts on those waiting for room among the pixels decoded ahead.
  static void DecodeWaiting();
  std::string ReadEncoded() const;
  bool IsRaw() const;
  Decoded ReadRaw() const;
  /// Hands over strips of rows in the file's order: the index of the first, their count and their pixels,
  /// which the taker may change.
  void ReadRawRows(int rowsAtOnce, const std::function<void(int, int, uint8_t*)>& take) const;
  bool IsMade() const { return made_.width > 0; }
  bool HasMadeCopy() const;
  /// The graphics library's name for it.
  unsigned Uploaded() const;

  glm::ivec2 size_{0};
  std::string path_;
  Vec4 border_;
  bool mipmaps_ = true;
  MadeCopy madeCopy_ = MadeCopy::Kept;
  // The pixels come from one of these three.
  std::filesystem::path file_;
  std::string encoded_;
  mutable Picture made_;
  /// Where the encoded bytes lie within file_, for one embedded there.
  size_t encodedOffset_ = 0;
  size_t encodedSize_ = 0;
  mutable GpuObject object_;
  /// Unscaled seconds.
  mutable float lastDrawn_ = 0;
  /// The count of frames drawn before the one that drew it last.
  mutable uint64_t lastDrawnFrame_ = 0;
  /// Among those that wait for room to be decoded ahead.
  mutable bool waiting_ = false;
  /// Waited for when it is destroyed, before what the decoder reads.
  mutable std::future<Decoded> prepared_;
};

/// A texture that is shown whole.
using Sprite = Texture;

}  // namespace engine
