#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/core/Math.h"

namespace forge::sound {

/// A value that moves through evenly spaced points in the course of a sound. One number is a constant.
class Curve {
 public:
  Curve(float constant) : points_{constant} {}
  Curve(std::initializer_list<float> points) : points_(points) {}
  explicit Curve(std::vector<float> points) : points_(std::move(points)) {}

  /// `progress` runs from 0 at the start of the sound to 1 at its end.
  float At(float progress) const {
    const float position = engine::Clamp01(progress) * (points_.size() - 1);
    const size_t index = position;
    return engine::Lerp(points_[index], points_[std::min(index + 1, points_.size() - 1)], position - index);
  }

  Curve operator*(float factor) const {
    Curve scaled = *this;
    for (float& point : scaled.points_) point *= factor;
    return scaled;
  }

 private:
  std::vector<float> points_;
};

}  // namespace forge::sound
