#pragma once

#include <array>

#include "engine/core/Math.h"

namespace engine {

struct QuadCorner {
  Vec3 position;
  Vec2 uv;
  /// As Premultiplied gives it.
  Color color;
};

/// Corners in order round it.
using Quad = std::array<QuadCorner, 4>;

/// The colour times its alpha. One that is added to the picture covers nothing, so it can share a draw call
/// with those that are laid over it.
inline Color Premultiplied(Color color, bool additive = false) {
  const float alpha = Clamp01(color.a);
  return {color.r * alpha, color.g * alpha, color.b * alpha, additive ? 0 : alpha};
}

/// A parallelogram that reaches `right` and `up` from its centre and shows this part of a texture.
inline Quad QuadAround(Vec3 center, Vec3 right, Vec3 up, Color color, Rect uv = {Vec2(0), Vec2(1)}) {
  return {{{center - right + up, uv.min, color},
           {center + right + up, {uv.max.x, uv.min.y}, color},
           {center + right - up, uv.max, color},
           {center - right - up, {uv.min.x, uv.max.y}, color}}};
}

}  // namespace engine
