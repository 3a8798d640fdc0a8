/*
 * Sends `clicked` for a click while the button is interactable, and tracks hovering for the mouse
 * alone.
 */
#include "engine/ui/Button.h"

#include "engine/input/Input.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Rectangle.h"

namespace engine {

void Button::Fields(FieldVisitor& field) {
  field("interactable", interactable);
  field("key", key);
}

void Button::Assembled() { Rectangle::Of(Owner()); }
void Button::Created() { Rectangle::Of(Owner()); }

void Button::PointerClicked(const PointerEvent&) {
  // Checked at the click, so a button turned off during a press sends nothing.
  if (interactable) clicked();
}

void Button::PointerEntered(const PointerEvent& event) {
  // A touch cannot rest over a button without pressing it, so it does not count as hovering.
  if (event.finger == Input::kMouseFinger) hovered_ = true;
}

void Button::PointerExited(const PointerEvent& event) {
  if (event.finger == Input::kMouseFinger) hovered_ = false;
}

}  // namespace engine
