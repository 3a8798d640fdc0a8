/*
 * Builds from a camera the matrix that takes eye-relative positions to clip space, and from that
 * the six planes that boxes are tested against.
 */
#include "engine/render/View.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr float kNarrowest = 0.1f;
constexpr float kWidest = 179;

}  // namespace

View::View(const Camera& camera, float nearPlane, float farPlane)
    : eye(camera.Owner().Position()),
      right(camera.Owner().Right()),
      up(camera.Owner().Up()),
      forward(camera.Owner().Forward()) {
  const Vec2 screen = Screen::Size();
  const float angle = glm::radians(glm::clamp(camera.fieldOfView, kNarrowest, kWidest));
  const Mat4 projection = glm::perspectiveLH_NO(angle, screen.x / screen.y, nearPlane, farPlane);
  // The cotangent of half the angle: at 90 degrees it is 1, and something 2 tall at distance 1
  // fills the picture.
  zoom_ = projection[1][1];
  eyeToClip = projection * Mat4(glm::transpose(glm::mat3(right, up, forward)));

  const Mat4 rows = glm::transpose(eyeToClip);
  for (size_t side = 0; side < planes_.size(); ++side) {
    // Inside means w - x >= 0 for side 0, w + x >= 0 for side 1, then likewise for y and z.
    planes_[side] = rows[3] + rows[static_cast<int>(side / 2)] * (side % 2 ? 1.f : -1.f);
  }
}

bool View::Sees(const Bounds& bounds) const {
  const Vec4 center(bounds.Center() - eye, 1);
  const Vec3 reach = bounds.Size() * 0.5f;
  return !bounds.Empty() && std::ranges::all_of(planes_, [&](const Vec4& plane) {
    // Takes the corner furthest along the plane's normal, so a box is refused only when wholly
    // outside one plane.
    return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), reach) >= 0;
  });
}

}  // namespace engine
