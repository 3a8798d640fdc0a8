/*
 * Eases a clear rectangle from beyond the canvas edges down to the target's size. Created sets
 * canvas before it measures, because TargetArea converts through it; Frame then moves the half
 * sizes and hands them to the image's material. The centre isn't eased but measured afresh at each
 * write, so it follows a target that moves.
 */
#include "game/lobby/tutorial/RectGuidanceController.h"

#include "engine/core/Time.h"
#include "engine/scene/FieldVisitor.h"
#include "game/lobby/tutorial/GuidanceEventPenetrate.h"

namespace game {

using engine::Vec2;

void RectGuidanceController::Fields(engine::FieldVisitor& field) { VISIT_FIELDS(field, Target); }

Vec2 RectGuidanceController::WorldToCanvasPos(const engine::Canvas& canvas, Vec2 world) {
  return canvas.Owner().ToLocal({world, 0});
}

void RectGuidanceController::Created() {
  if (const auto filter = Owner().Get<GuidanceEventPenetrate>()) filter->SetTargetImage(Target);
  canvas = Owner().GetAbove<engine::Canvas>();
  const engine::Rect whole = engine::Rectangle::Of(canvas->Owner()).LocalArea();
  const auto reach = [center = TargetArea().Center()](Vec2 corner, Vec2 opposite) {
    return std::max(glm::distance(corner, center), glm::distance(opposite, center));
  };
  // Each half size starts as the distance from the target's centre to the farther end of one
  // diagonal. On an 800 by 600 canvas with the target in the middle both are 500, more than the
  // 400 and 300 that would just cover it.
  _currentOffset = {reach(whole.min, whole.max),
                    reach({whole.min.x, whole.max.y}, {whole.max.x, whole.min.y})};
  WriteMaterial();
}

void RectGuidanceController::Frame() {
  // Halved to match _currentOffset: a target of 200 by 80 ends at 100 and 40.
  const Vec2 _targetOffset = TargetArea().Size() / 2.f;
  for (const int axis : {0, 1}) {
    _currentOffset[axis] = engine::SmoothTowards(_currentOffset[axis], _targetOffset[axis],
                                                 _shrinkVelocity[axis], _shrinkTime, engine::Time::Delta());
  }
  WriteMaterial();
}

engine::Rect RectGuidanceController::TargetArea() const {
  const engine::Rect world = Target->Area().ScreenArea();
  return {WorldToCanvasPos(*canvas, world.min), WorldToCanvasPos(*canvas, world.max)};
}

void RectGuidanceController::WriteMaterial() const {
  engine::Material& _material = Owner().Get<engine::Image>()->material;
  _material.vectors["_Center"] = {TargetArea().Center(), 0, 0};
  _material.numbers["_SliderX"] = _currentOffset.x;
  _material.numbers["_SliderY"] = _currentOffset.y;
  _material.numbers["_CanvasScale"] = canvas->ScaleFactor();
}

}  // namespace game
