#pragma once

#include "engine/core/Math.h"
#include "engine/core/NamedEnum.h"
#include "engine/scene/Component.h"

namespace engine {

/// Where a rectangle hangs in its parent. `FillTop` stretches along the top edge, `FillLeft` along the left
/// one, `FillWidth` and `FillHeight` through the middle.
NAMED_ENUM(Anchor, Unchanged, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
           Fill, FillTop, FillBottom, FillLeft, FillRight, FillWidth, FillHeight);

/// An object's area in the interface, in canvas units, y up. The object's origin is the rectangle's pivot,
/// and its local position is measured from the parent's pivot like any other; when the parent's area changes,
/// the object moves with its anchor. In a template, `position` is the offset from the anchor.
///
/// Template fields: `anchor` (a name such as `TopLeft`, `Center`, `Fill`, `FillTop`, `FillLeft`, which sets
/// the next three), `anchorMin`, `anchorMax`, `pivot`, `size`, and `margin` (left, top, right, bottom; along
/// stretched axes). An object without a Rectangle lends its children an area as large as its parent's.
class Rectangle final : public Component {
 public:
  /// The object's own; one that has none is given one that fills its parent.
  static Rectangle& Of(Object& object);

  void Fields(FieldVisitor& field) override;

  Vec2 Size() const;
  void SetSize(Vec2 size);
  /// From the anchor to the pivot.
  Vec2 Offset() const;
  void SetOffset(Vec2 offset);
  /// Both keep the offset. `min` and `max` are shares of the parent's area; it stretches where they differ.
  void SetAnchor(Anchor anchor);
  void SetAnchors(Vec2 min, Vec2 max);
  /// Moves it so that its unscaled area starts at this coordinate of the parent, along x (0) or y (1).
  void PlaceFrom(float start, int axis);
  void SetLength(float length, int axis);

  /// Round the object's own origin.
  Rect LocalArea() const;
  /// The parent's, round the parent's origin.
  Rect ParentArea() const;
  /// Its bounds in pixels of the Screen.
  Rect ScreenArea() const;
  bool Contains(Vec2 screenPoint) const;
  Vec2 ToLocal(Vec2 screenPoint) const;

 private:
  void Assembled() override { Follow(); }
  void Created() override { Follow(); }
  void ParentChanged(bool keptWorldPose) override;

  void TakeAnchor(Anchor anchor);
  bool IsStretched(int axis) const { return anchorMin_[axis] != anchorMax_[axis]; }
  /// What the anchors and margins mark out in the parent; a line along an axis that is not stretched.
  Rect Span() const;
  Vec2 AnchorPoint() const;
  /// Moves the object by as much as its anchor has moved.
  void Follow();
  void FollowWithChildren();

  Vec2 anchorMin_{0.5f};
  Vec2 anchorMax_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 size_{100};
  Vec4 margin_;
  /// The anchor point that the object's local position includes; none yet in a template.
  Vec2 followed_;
};

}  // namespace engine
