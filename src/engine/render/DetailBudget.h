#pragma once

#include <functional>

namespace engine {

/// Keeps a crowd affordable: while a frame would have too many triangles, every mesh chooses its level as if
/// it were smaller than it is. The largest on screen keep their detail longest.
class DetailBudget {
 public:
  /// The factor for the sizes on screen. `trianglesAt` counts the frame's triangles for a factor.
  float Fit(const std::function<size_t(float)>& trianglesAt, size_t allowed);

 private:
  /// How many times the factor has been lowered. It lasts from frame to frame, so that levels do not flicker.
  int steps_ = 0;
};

}  // namespace engine
