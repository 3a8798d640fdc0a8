#pragma once

#include <string_view>
#include <vector>

#include "forge/kit/Space.h"

namespace forge::fields {

using kit::Vec2;

/// A shape drawn once and then looked up many times: words, branches, girders. Places are in its own pixels,
/// from the bottom left.
class Stencil {
 public:
  explicit Stencil(Vec2 size) : size_(size), cover_(size_.x * size_.y) {}
  /// One line of capitals, as high as the stencil.
  static Stencil Words(std::string_view text);

  /// A line with round ends, whose radius goes from one value to the other.
  void Stroke(Vec2 from, Vec2 to, float radius, float endRadius);

  Vec2 Size() const { return size_; }
  /// From 0 to 1, averaged over a rectangle of size `blur`; 0 outside.
  float At(Vec2 place, Vec2 blur) const;

 private:
  bool Holds(glm::ivec2 at) const { return at.x >= 0 && at.y >= 0 && at.x < size_.x && at.y < size_.y; }
  float Pixel(glm::ivec2 at) const;
  float Smooth(Vec2 place) const;
  void Cover(glm::ivec2 at, float share);

  glm::ivec2 size_;
  std::vector<float> cover_;
};

}  // namespace forge::fields
