#pragma once

#include "forge/fields/baking/Finish.h"

// Masks from 0 to 1 for painting with. Each is averaged over `blur`, so that it fades with distance instead
// of breaking up.
namespace forge::fields {

inline float Below(float x, float limit, float blur) { return Clamp01((limit - x) / blur + 0.5f); }
inline float Band(float x, float from, float to, float blur) {
  return Below(x, to, blur) - Below(x, from, blur);
}

inline float Patch(Vec2 at, Vec2 center, Vec2 half, Vec2 blur) {
  return Band(at.x - center.x, -half.x, half.x, blur.x) * Band(at.y - center.y, -half.y, half.y, blur.y);
}

/// Lines of this width, one of them starting at 0.
inline float Bars(float x, float period, float width, float blur) {
  const auto total = [&](float to) {
    const float whole = std::floor(to / period);
    return whole * width + std::min(to - whole * period, width);
  };
  return (total(x + blur / 2) - total(x - blur / 2)) / blur;
}

/// The offset from the nearest multiple of `period`.
inline float Repeat(float x, float period) { return x - period * std::round(x / period); }

/// Ragged patches that cover about this share of everything.
inline float Blotches(Vec3 point, float size, float cover, float softness = 0.12f) {
  return Ramp(-softness, softness, Fractal(point / size, 4) + (cover - 0.5f) * 1.3f);
}

/// Stones laid in rows, each row shifted by half a stone.
struct Course {
  Course(Vec2 at, Vec2 stone, float gap, Vec2 blur) {
    const int row = std::floor(at.y / stone.y);
    const float along = at.x + row * stone.x / 2;
    joint = std::max(Bars(at.y, stone.y, gap, blur.y), Bars(along, stone.x, gap, blur.x));
    chance = Lerp(0.5f, Hash(std::floor(along / stone.x), row), Clamp01(stone.y / blur.y));
    bulge = 1 - glm::length(glm::fract(Vec2(along, at.y) / stone) * 2.f - Vec2(1, 1.2f)) / 1.5f;
  }

  float joint;
  /// The same all over one stone.
  float chance;
  /// 1 a little above the stone's middle, falling towards its corners.
  float bulge;
};

}  // namespace forge::fields
