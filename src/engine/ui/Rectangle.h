#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// An object's area in the interface, in canvas units, y up. The object's origin is the rectangle's pivot,
/// and its local position is measured from the parent's pivot like any other; when the parent's area changes,
/// the object moves with its anchor. In a template, `position` is the offset from the anchor.
///
/// Template fields: `anchor` (a name such as `TopLeft`, `Center`, `Fill`, `FillTop`, `FillLeft`, which sets
/// the next three), `anchorMin`, `anchorMax`, `pivot`, `size`, and `margin` (left, top, right, bottom; along
/// stretched axes).
class Rectangle final : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  Vec2 Size() const;
  void SetSize(Vec2 size);
  /// From the anchor to the pivot.
  Vec2 Offset() const;
  void SetOffset(Vec2 offset);

  /// Round the object's own origin.
  Rect LocalArea() const;
  /// Its bounds in pixels of the Screen.
  Rect ScreenArea() const;
  bool Contains(Vec2 screenPoint) const;
  Vec2 ToLocal(Vec2 screenPoint) const;
};

}  // namespace engine
