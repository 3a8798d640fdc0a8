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
  void Paint(const Brush& brush) const override;

  Asset<Sprite> sprite;
  ImageFit fit = ImageFit::Stretch;
  /// The share that is shown.
  float fill = 1;
  FillFrom fillFrom = FillFrom::Left;
  bool additive = false;
  /// Promises that the sprite has no see-through pixels; nothing is drawn behind one that fills the Screen.
  bool opaque = false;
  /// Used when it names a shader.
  Material material;

 private:
  bool HidesAllBehind(const Brush& brush) const;
  void PaintPatches(const Brush& brush, const Overlay::Look& look, Color tint) const;
};

}  // namespace engine
