/*
 * Projects a world point through a camera and sets a widget's position from it; FloatOver repeats
 * this at each tween step.
 */
#include "game/battle_ui/WorldPin.h"

namespace game {
namespace {

constexpr float kOutOfSight = -10000;

}  // namespace

void PinTo(const engine::AnyObject& widget, const engine::Camera& camera, engine::Vec3 point) {
  const engine::Vec3 onScreen = camera.WorldToScreen(point);
  // The projection of a point behind the camera still yields an x and y, which could land on the
  // screen.
  widget->SetPosition({onScreen.z > 0 ? onScreen.x : kOutOfSight, onScreen.y, 0});
}

engine::Tween FloatOver(const engine::AnyObject& widget, const engine::Ref<engine::Camera>& camera,
                        engine::Vec3 point, float rise, float seconds) {
  const auto pin = [widget, camera, point](float height) {
    PinTo(widget, *camera, point + engine::kUp * height);
  };
  pin(0);
  return tween::Value(widget, 0, rise, seconds, pin);
}

}  // namespace game
