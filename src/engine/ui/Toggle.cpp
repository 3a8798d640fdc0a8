/*
 * Keeps a flag and shows whichever of two marks fits it. Clicks and callers both go through SetOn,
 * which does nothing when the state stays the same.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/FieldVisitor.h"

namespace engine {

void Toggle::Fields(FieldVisitor& field) {
  Button::Fields(field);
  field("on", on_);
  field("onMark", onMark_);
  field("offMark", offMark_);
}

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  on_ = on;
  // Listeners of changed find the marks already switched.
  ShowMark();
  changed(on);
}

void Toggle::Assembled() {
  Button::Assembled();
  ShowMark();
}

void Toggle::PointerClicked(const PointerEvent& event) {
  if (interactable) SetOn(!on_);
  Button::PointerClicked(event);
}

void Toggle::ShowMark() {
  if (onMark_) onMark_->SetActive(on_);
  if (offMark_) offMark_->SetActive(!on_);
}

}  // namespace engine
