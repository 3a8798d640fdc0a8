#pragma once

#include <array>
#include <optional>

#include "engine/core/Math.h"

namespace engine {

/// A box along the world's axes.
struct Extent {
  Vec3 min, max;

  Extent Grown(float by) const { return {min - by, max + by}; }
  /// All that it covers on its way.
  Extent Swept(Vec3 motion) const { return {glm::min(min, min + motion), glm::max(max, max + motion)}; }
  bool Meets(const Extent& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
  }
};

/// Everything within `radius` of the hull of a few points, in the world: a sphere, capsule, triangle or box.
struct Convex {
  /// Things this close count as touching. A sweep stops at half of it.
  static constexpr float kSkin = 0.04f;

  struct Impact {
    /// The share of the motion that is free.
    float share;
    /// Away from the obstacle.
    Vec3 normal;
  };

  Extent Bounds() const;
  bool Touches(const Convex& other) const;
  /// Where it would run into the obstacle. It passes freely out of one that it is deep inside.
  std::optional<Impact> Sweep(Vec3 motion, const Convex& obstacle) const;

  std::array<Vec3, 8> points;
  int count = 0;
  float radius = 0;
};

}  // namespace engine
