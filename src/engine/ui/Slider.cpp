/*
 * Keeps a value from 0 to 1 and shows it through an image's fill and a handle's anchors. Presses
 * and drags both end in SetValue, which stores and shows the value before it sends the signal.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/FieldVisitor.h"

namespace engine {

void Slider::Fields(FieldVisitor& field) {
  field("value", value_);
  field("fill", fill);
  field("handle", handle);
  field("interactable", interactable);
}

void Slider::SetValue(float value) {
  value = std::isnan(value) ? 0 : Clamp01(value);
  if (value == value_) return;
  value_ = value;
  ShowValue();
  changed(value);
}

void Slider::Assembled() {
  Rectangle::Of(Owner());
  value_ = Clamp01(value_);
  ShowValue();
}

void Slider::SlideTo(Vec2 screenPoint) {
  // The handle's anchors are shares of its parent, so the finger is measured against that same
  // area.
  const Rectangle& track = Rectangle::Of(handle ? *handle->Owner().Parent() : Owner());
  const Rect area = track.LocalArea();
  // A track without width is skipped, as the division needs one.
  if (area.Size().x > 0) SetValue((track.ToLocal(screenPoint).x - area.min.x) / area.Size().x);
}

void Slider::ShowValue() {
  if (fill) fill->fill = value_;
  const Vec2 place(value_, 0.5f);
  if (handle) handle->SetAnchors(place, place);
}

}  // namespace engine
