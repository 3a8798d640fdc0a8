#pragma once

#include "engine/core/Math.h"

/// The modelling kit. It works in the engine's space; see "Modelling" in docs/CONTENT.md for the tour.
namespace forge::kit {

using engine::Clamp01;
using engine::FromEuler;
using engine::kForward;
using engine::kPi;
using engine::kRight;
using engine::kUp;
using engine::Lerp;
using engine::Normalized;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

/// 0 up to `from`, 1 from `to` on, and an S-curve between. `from` may be the larger.
inline float Ramp(float from, float to, float value) {
  const float t = Clamp01((value - from) / (to - from));
  return t * t * (3 - 2 * t);
}

inline Vec3 MirrorX(Vec3 v) { return {-v.x, v.y, v.z}; }

/// A box along the axes, empty at first.
struct Bounds {
  static constexpr float kHuge = 1e9f;

  Vec3 min{kHuge}, max{-kHuge};

  static Bounds Around(Vec3 center, Vec3 half) { return {center - half, center + half}; }
  static Bounds Everywhere() { return Around({}, Vec3(kHuge)); }

  bool IsEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  Bounds Grown(float margin) const { return {min - margin, max + margin}; }
  Bounds With(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  Bounds Within(const Bounds& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  void Include(Vec3 point) { *this = With({point, point}); }

  float SquaredDistance(Vec3 point) const {
    const Vec3 outside = point - glm::clamp(point, min, max);
    return glm::dot(outside, outside);
  }
};

}  // namespace forge::kit
