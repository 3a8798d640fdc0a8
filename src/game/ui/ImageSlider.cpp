/*
 * Starts a one-second sweep every two seconds while enabled; disabling stops the repeats, kills
 * the tweens and restores the low colour.
 */
#include "game/ui/ImageSlider.h"

#include "engine/scene/FieldVisitor.h"
#include "engine/tween/Tweens.h"

namespace game {

void ImageSlider::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, startPos, endPos, low, high, myImage);
}

void ImageSlider::Enabled() {
  if (!myImage) myImage = Owner().Get<engine::Image>();
  Repeat(0, 2, [this] { Sweep(); });
}

void ImageSlider::Disabled() {
  StopRoutines();
  Rest();
}

void ImageSlider::Sweep() {
  Rest();
  Owner().SetLocalPosition(startPos);
  Fade1 = tween::Fade(myImage, high.a, 0.3f);
  Move = tween::LocalMoveX(this, endPos.x, 1).Linear();
  // Runs from 0.6 to 0.9 seconds, so the fade ends before the move does at 1.
  Fade2 = tween::Fade(myImage, low.a, 0.3f).Delay(0.6f);
}

void ImageSlider::Rest() {
  for (const engine::Tween& running : {Fade1, Fade2, Move}) running.Kill();
  myImage->color = low;
}

}  // namespace game
