/*
 * Turns mouse movement into yaw and a limited pitch for its object.
 */
#include "game/combat/MouseLook2.h"

#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/scene/FieldVisitor.h"

namespace game {
namespace {

constexpr float kAxisPerPixel = 0.1f;
constexpr float kMostPitch = 22;

}  // namespace

void MouseLook2::Fields(engine::FieldVisitor& field) { VISIT_FIELDS(field, sensitivityHor, SensitivityVert); }

void MouseLook2::Created() {
  if (const auto body = Owner().Get<engine::Body>()) body->freezeRotation = true;
}

void MouseLook2::Frame() {
  const engine::Vec2 axes = engine::Input::MouseDelta() * kAxisPerPixel;
  // The pitch is summed in its own field, so the clamp sees a signed angle. At a sensitivity of 9,
  // ten pixels give an axis of 1 and so 9 degrees.
  _rotationX = glm::clamp(_rotationX - axes.y * SensitivityVert, -kMostPitch, kMostPitch);
  Owner().SetLocalEuler({_rotationX, Owner().LocalEuler().y + axes.x * sensitivityHor, 0});
}

}  // namespace game
