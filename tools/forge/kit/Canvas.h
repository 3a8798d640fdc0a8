#pragma once

#include "engine/core/Picture.h"
#include "forge/kit/Mesh.h"

namespace forge::kit {

/// A square texture that is painted through the triangles mapped onto it.
class Canvas {
 public:
  /// The colour and glow at a place on the triangle, given as the shares of its three corners.
  using Brush = std::function<Vec4(Vec3 shares)>;

  explicit Canvas(int size);

  /// Each texel is the mean of `samples` by `samples` dabs.
  void Fill(const Mesh& mesh, int triangle, int samples, const Brush& brush);
  /// The picture, with the painted colours spread over the gaps so that no filter picks up a blank.
  engine::Picture Finish() const;
  /// What glows, on black and at half the size; empty when that is less than `leastShare` of the texture.
  engine::Picture FinishGlow(float leastShare) const;

 private:
  std::vector<Vec4> Spread() const;

  int size_;
  std::vector<Vec4> colors_;
  /// How far each texel's centre is outside the triangle that painted it.
  std::vector<float> misses_;
};

/// A picture made texel by texel from its coordinates, 0 to 1 from the top left, as straight RGBA.
engine::Picture Draw(int width, int height, const std::function<Vec4(Vec2)>& color);

}  // namespace forge::kit
