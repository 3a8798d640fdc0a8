#pragma once

#include "engine/render/Overlay.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Surroundings.h"

namespace engine {

/// Paints a canvas and all below it, parents first.
class Painter {
 public:
  static void Paint(const Canvas& canvas, Overlay& overlay);

 private:
  Painter(Overlay& overlay, float restingScale) : overlay_(overlay), restingScale_(restingScale) {}

  void PaintBranch(const Object& object, const Surroundings& above) const;
  void PaintOwn(const Object& object, const Surroundings& surroundings) const;
  /// The painter for a button and all below it.
  Painter For(const Button& button) const;

  Overlay& overlay_;
  float restingScale_;
  float brightness_ = 1;
  float highlight_ = 0;
  /// A pressed button shrinks about its centre: pixels are scaled, then shifted.
  float scale_ = 1;
  Vec2 shift_;
};

}  // namespace engine
