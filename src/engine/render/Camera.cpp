/*
 * Lists a camera in the RunningList while it is enabled and projects world points with the View
 * that it builds from itself.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"
#include "engine/render/View.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/RunningList.h"

namespace engine {

void Camera::Fields(FieldVisitor& field) {
  field("fieldOfView", fieldOfView);
  field("nearPlane", nearPlane);
  field("farPlane", farPlane);
  field("layers", layers);
  field("closeLayers", closeLayers);
  field("depth", depth);
  field("overlay", overlay);
  field("background", background);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const View view(*this, nearPlane, farPlane);
  const Vec4 clip = view.eyeToClip * Vec4(point - view.eye, 1);
  // A point level with the eye has w 0 and would divide by zero; it lands mid-screen. Clip x 1
  // with w 2 gives 0.5, or pixel 600 of 800.
  const Vec2 offCenter = clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w;
  return {(offCenter + 1.f) * 0.5f * Vec2(Screen::Size()), clip.w};
}

void Camera::Enabled() { RunningList<Camera>::Add(*this); }

void Camera::Disabled() { RunningList<Camera>::Remove(*this); }

}  // namespace engine
