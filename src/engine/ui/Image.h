#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

/// The sprite is stretched; keeps its shape inside the area; keeps its shape and fills the area, cropped;
/// keeps its borders; repeats.
NAMED_ENUM(ImageFit, Stretch, Contain, Cover, Sliced, Tiled);
/// The side that a partly filled image grows from; the round ones start at the top.
NAMED_ENUM(FillFrom, Left, Right, Bottom, Top, Clockwise, Anticlockwise);

/// A sprite, or without one a block of colour. Public members are template fields.
class Image final : public Graphic {
 public:
  void Fields(FieldVisitor& field) override;

  /// One canvas unit for each of the sprite's pixels.
  void SetNativeSize();

  Asset<Sprite> sprite;
  ImageFit fit = ImageFit::Stretch;
  /// The share that is shown.
  float fill = 1;
  FillFrom fillFrom = FillFrom::Left;
  bool additive = false;
  /// Used when it names a shader.
  Material material;
};

}  // namespace engine
