#pragma once

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace game {

/// Puts something on a canvas over a point of the world; out of sight for a point behind the camera.
void PinTo(const engine::AnyObject& widget, const engine::Camera& camera, engine::Vec3 point);

/// Keeps it pinned for some seconds, while the point rises by `rise`.
engine::Tween FloatOver(const engine::AnyObject& widget, const engine::Ref<engine::Camera>& camera,
                        engine::Vec3 point, float rise, float seconds);

}  // namespace game
