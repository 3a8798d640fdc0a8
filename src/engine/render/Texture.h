#pragma once

#include "engine/core/Picture.h"
#include "engine/scene/Resources.h"

namespace engine {

/// A picture for drawing, from a .png resource. Its pixels are decoded and handed to the graphics library
/// only when it is first drawn.
class Texture {
 public:
  static Asset<Texture> Read(const std::string& path);
  /// One that its maker fills, such as a sheet of glyphs.
  static std::shared_ptr<Texture> Make(const Picture& picture);

  /// Replaces the pixels from this top left corner on.
  void Update(int x, int y, const Picture& picture);

  Vec2 Size() const;
  /// The resource path; empty for one that was made.
  const std::string& Path() const;
  /// The edges that do not stretch in a sliced image (left, top, right, bottom), in pixels: the `border` of a
  /// .json file beside the picture.
  Vec4 Border() const;
};

/// A texture that is shown whole.
using Sprite = Texture;

}  // namespace engine
