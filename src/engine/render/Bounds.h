#pragma once

#include "engine/core/Math.h"

namespace engine {

/// A box along the axes. It starts out empty.
struct Bounds {
  Vec3 min{kUnlimited};
  Vec3 max{-kUnlimited};

  bool Empty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  float DistanceTo(Vec3 point) const { return glm::distance(point, glm::clamp(point, min, max)); }

  void Include(Vec3 point, float margin = 0) { Include({point - margin, point + margin}); }
  void Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }

  /// The box round this one once it has been moved.
  Bounds Transformed(const Mat4& matrix) const {
    if (Empty()) return {};
    const Vec3 center = matrix * Vec4(Center(), 1);
    Vec3 reach;
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * (Size()[axis] / 2);
    return {center - reach, center + reach};
  }
};

}  // namespace engine
