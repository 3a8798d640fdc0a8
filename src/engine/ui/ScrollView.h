#pragma once

#include <optional>

#include "engine/ui/Pointer.h"
#include "engine/ui/Rectangle.h"

namespace engine {

/// Lets drags and the wheel move `content` within its parent, with inertia and springy ends, on unscaled
/// time. Code may move the content too. Public members are template fields.
class ScrollView : public Component, public DragListener {
 public:
  void Fields(FieldVisitor& field) override;

  void StopMoving();
  /// How far the content has moved from its start, the top or the left; and how far it can.
  float Scrolled() const;
  float Range() const;
  /// Stops it there, or at the nearer end.
  void SetScrolled(float distance);
  /// Glides by this many notches of the wheel; positive is towards the start.
  void Roll(float notches);

  Ref<Rectangle> content;
  /// Otherwise vertical.
  bool horizontal = false;
  /// Optional: sized and moved within its parent to show the place.
  Ref<Rectangle> thumb;

 protected:
  int Axis() const { return horizontal ? 0 : 1; }

 private:
  void Assembled() override { Rectangle::Of(Owner()); }
  void Animate() override;
  void Disabled() override { StopMoving(); }
  void DragBegan(const PointerEvent& event) override;
  void Dragged(const PointerEvent& event) override;
  void DragEnded(const PointerEvent& event) override;

  /// The sign of the content's motion along the axis as it scrolls on.
  float Direction() const { return horizontal ? -1 : 1; }
  float Overshoot() const;
  void MoveBy(float distance);
  void Coast(float seconds);
  void PlaceThumb();

  std::optional<int> finger_;
  float draggedThisFrame_ = 0;
  float speed_ = 0;
  /// What is left of the wheel's distance.
  float rolling_ = 0;
};

}  // namespace engine
