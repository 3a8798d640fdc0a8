#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// A bar from 0 to 1. Template fields: `value` and the public data members.
class Slider final : public Component, public PointerListener, public DragListener {
 public:
  void Fields(FieldVisitor& field) override;

  float Value() const { return value_; }
  /// Clamps; not-a-number is 0. Sends `changed` when it is a change.
  void SetValue(float value);

  Signal<float> changed;

  /// Filled to the value.
  Ref<Image> fill;
  /// Moved along its parent.
  Ref<Rectangle> handle;
  /// Whether a finger can set it; a bar that only shows a value takes no presses.
  bool interactable = false;

 private:
  void Assembled() override;
  bool IsListening() const override { return interactable; }
  void PointerDown(const PointerEvent& event) override { SlideTo(event.position); }
  void Dragged(const PointerEvent& event) override { SlideTo(event.position); }

  void SlideTo(Vec2 screenPoint);
  void ShowValue();

  float value_ = 0;
};

}  // namespace engine
