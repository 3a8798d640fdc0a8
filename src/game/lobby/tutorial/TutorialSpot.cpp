/*
 * Lays its own rectangle over a control that it looks up by path, then puts the hint above or
 * below. This runs on enabling and again in each late frame, so both follow a control that moves.
 * Cover has to come before PlaceHint, which reads the new size and position.
 */
#include "game/lobby/tutorial/TutorialSpot.h"

#include "engine/scene/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

using engine::Rectangle;
using engine::Vec2;

constexpr float kScreenMargin = 48;
/// Leaves the hand its room between the control and the hint.
constexpr float kHintGap = 88;
constexpr float kHandPressedScale = 0.85f;
constexpr float kHandSeconds = 0.4f;

}  // namespace

void TutorialSpot::Fields(engine::FieldVisitor& field) { VISIT_FIELDS(field, control, hint, hand); }

void TutorialSpot::Created() {
  tween::Scale(hand, kHandPressedScale, kHandSeconds)
      .Loops(engine::Tween::kForever, engine::Loop::BackAndForth);
}

void TutorialSpot::Follow() {
  const engine::Ref<engine::Object> found = UIManager::Instance().CanvasTransform()->Find(control);
  // While the control is missing or not live, the spot keeps its last place and size.
  if (found && found->IsLive()) Cover(Rectangle::Of(*found).ScreenArea());
  PlaceHint();
}

void TutorialSpot::Cover(engine::Rect screenArea) {
  // The size is set before scaling, so 200 screen units at a world scale of 2 become 100.
  Rectangle::Of(Owner()).SetSize(screenArea.Size() / Vec2(Owner().WorldScale()));
  Owner().SetPosition({screenArea.Center(), 0});
}

void TutorialSpot::PlaceHint() {
  const Rectangle& area = Rectangle::Of(Owner());
  const Vec2 center = Owner().LocalPosition();
  // Measured between the two centres: a spot 100 high and a hint 60 high give 80 + 88 = 168. A
  // spot below the middle gets its hint above it, any other below.
  const float distance = (area.Size().y + hint->Size().y) / 2 + kHintGap;
  const Vec2 wanted = center + Vec2(0, center.y < 0 ? distance : -distance);
  const Vec2 limit = (area.ParentArea().Size() - hint->Size()) / 2.f - kScreenMargin;
  hint->Owner().SetLocalPosition({glm::clamp(wanted, -limit, limit), 0});
}

}  // namespace game
