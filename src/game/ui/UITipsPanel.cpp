/*
 * Unfolds the toast with the hub's text, and a second later dismisses it from wherever it lies,
 * since another panel may cover it by then.
 */
#include "game/ui/UITipsPanel.h"

#include "engine/core/Time.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "game/hub/MediumManager.h"
#include "game/ui/UIManager.h"

namespace game {

void UITipsPanel::Fields(engine::FieldVisitor& field) { VISIT_FIELDS(field, Bg, TipsBg, text_Tips); }

void UITipsPanel::Entered() {
  text_Tips->text = Hub().TipsString;
  TipsBg->SetLocalScale(YZero);
  Fold(1);
  // A toast that is entered again while open gets a whole new second.
  Restart("LeaveAfterASecond", LeaveAfterASecond());
}

void UITipsPanel::OnExit() {
  // Presses pass through from the start of the closing fold, not from its end.
  Group().takesPresses = false;
  Fold(0).OnComplete([this] { Park(); });
}

// While time stands still the toast stays, and must not lock the player out.
void UITipsPanel::Frame() { Bg->SetActive(engine::Time::Scale() > 0); }

engine::Routine UITipsPanel::LeaveAfterASecond() {
  co_await engine::Seconds(1);
  UIManager::Instance().Dismiss(*this);
}

engine::Tween UITipsPanel::Fold(float scale) {
  // Opening and closing scale the same object, so the earlier fold must stop before the new one
  // starts.
  engine::Tween::KillAll(*TipsBg);
  return tween::ScaleY(TipsBg, scale, 0.1f).Delay(0.02f).Easing(engine::Ease::OutBack).Unscaled();
}

}  // namespace game
