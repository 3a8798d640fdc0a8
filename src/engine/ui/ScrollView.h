#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/Rectangle.h"

namespace engine {

/// Lets drags and the wheel move `content` within its parent, with inertia and springy ends, on unscaled
/// time. Code may move the content too. Public members are template fields.
class ScrollView : public Component, public DragListener {
 public:
  void Fields(FieldVisitor& field) override;

  void StopMoving();

  Ref<Rectangle> content;
  /// Otherwise vertical.
  bool horizontal = false;
  /// Optional: sized and moved within its parent to show the place.
  Ref<Rectangle> thumb;
};

}  // namespace engine
