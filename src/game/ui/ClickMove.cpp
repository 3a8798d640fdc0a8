/*
 * Sets its object on the target, then loops two one-second tweens in step, moving it by (-30, 30)
 * while it scales to 0.8.
 */
#include "game/ui/ClickMove.h"

#include "engine/scene/FieldVisitor.h"
#include "engine/tween/Tweens.h"

namespace game {

void ClickMove::Fields(engine::FieldVisitor& field) { field("_target_obj", _target_obj); }

void ClickMove::Started() {
  const engine::Vec3 pos = _target_obj->LocalPosition();
  Owner().SetLocalPosition(pos);
  for (const engine::Tween& tap :
       {tween::LocalMove(this, pos + engine::Vec3(-30, 30, 0), 1), tween::Scale(this, 0.8f, 1)}) {
    tap.Easing(engine::Ease::OutCubic).Loops(engine::Tween::kForever);
  }
}

}  // namespace game
