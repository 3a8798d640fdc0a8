#pragma once

#include <array>

#include "engine/render/Bounds.h"

namespace engine {

class Camera;

/// What a camera sees of the Screen between two distances.
class View {
 public:
  View(const Camera& camera, float nearPlane, float farPlane);

  bool Sees(const Bounds& bounds) const;
  /// The share of the picture's height that something this tall fills at this distance.
  float ShareOfPicture(float height, float distance) const { return height * zoom_ / (2 * distance); }

  Vec3 eye, right, up, forward;
  /// For world positions less the eye. Shaders work with those, or held things would tremble far from the
  /// origin.
  Mat4 eyeToClip;

 private:
  float zoom_;
  std::array<Vec4, 6> planes_;
};

}  // namespace engine
