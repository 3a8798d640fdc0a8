/*
 * Works out areas from anchors, margins and sizes, and keeps each object's position in step with
 * its anchor. Areas are computed on demand by asking up through the parents; only followed_, the
 * anchor point already contained in the local position, is remembered. Whatever changes an area
 * must therefore call FollowWithChildren, which moves the object and those below it by the
 * difference. Screen points are converted through the object's world matrix.
 */
#include "engine/ui/Rectangle.h"

#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Geometry.h"

namespace engine {
namespace {

/// The anchors that a name stands for. The pivot lies midway between them.
Rect AnchorsOf(Anchor anchor) {
  static const std::map<Anchor, Rect> kAnchors = {
      {Anchor::TopLeft, {{0, 1}, {0, 1}}},        {Anchor::Top, {{0.5, 1}, {0.5, 1}}},
      {Anchor::TopRight, {{1, 1}, {1, 1}}},       {Anchor::Left, {{0, 0.5}, {0, 0.5}}},
      {Anchor::Center, {{0.5, 0.5}, {0.5, 0.5}}}, {Anchor::Right, {{1, 0.5}, {1, 0.5}}},
      {Anchor::BottomLeft, {{0, 0}, {0, 0}}},     {Anchor::Bottom, {{0.5, 0}, {0.5, 0}}},
      {Anchor::BottomRight, {{1, 0}, {1, 0}}},    {Anchor::Fill, {{0, 0}, {1, 1}}},
      {Anchor::FillTop, {{0, 1}, {1, 1}}},        {Anchor::FillBottom, {{0, 0}, {1, 0}}},
      {Anchor::FillLeft, {{0, 0}, {0, 1}}},       {Anchor::FillRight, {{1, 0}, {1, 1}}},
      {Anchor::FillWidth, {{0, 0.5}, {1, 0.5}}},  {Anchor::FillHeight, {{0.5, 0}, {0.5, 1}}},
  };
  // Unchanged has no entry and would throw, so TakeAnchor returns before it gets here.
  return kAnchors.at(anchor);
}

// Climbs until an object has a Rectangle; each one without is given its parent's size, centred on
// its own origin. Past the root the area is empty.
Rect AreaOf(const Ref<Object>& object) {
  if (!object) return {};
  if (const Ref<Rectangle> own = object->Get<Rectangle>()) return own->LocalArea();
  const Vec2 half = AreaOf(object->Parent()).Size() * 0.5f;
  return {-half, half};
}

}  // namespace

Rectangle& Rectangle::Of(Object& object) {
  if (const Ref<Rectangle> own = object.Get<Rectangle>()) return *own;
  Rectangle& added = *object.Add<Rectangle>();
  added.SetAnchor(Anchor::Fill);
  return added;
}

void Rectangle::Fields(FieldVisitor& field) {
  Anchor anchor = Anchor::Unchanged;
  field("anchor", anchor);
  // Applied before the next three fields are read, so that a template can name an anchor and still
  // override its parts.
  TakeAnchor(anchor);
  field("anchorMin", anchorMin_);
  field("anchorMax", anchorMax_);
  field("pivot", pivot_);
  field("size", size_);
  field("margin", margin_);
  field("followed", followed_);
}

Vec2 Rectangle::Size() const {
  // Spares the climb through the parents when neither axis is stretched.
  if (anchorMin_ == anchorMax_) return size_;
  const Vec2 span = glm::max(Span().Size(), 0.f);
  return {IsStretched(0) ? span.x : size_.x, IsStretched(1) ? span.y : size_.y};
}

void Rectangle::SetSize(Vec2 size) {
  if (size == Size()) return;
  const Vec2 excess = Span().Size() - size;
  // The difference is shared out by the pivot, which keeps the anchor point in place. With a span
  // of 200, a new size of 150 and a pivot of 0.5, both margins grow by 25; with a pivot of 0 the
  // far one takes all 50.
  const Vec2 before = excess * pivot_, after = excess - before;
  if (IsStretched(0)) margin_ += Vec4(before.x, 0, after.x, 0);
  if (IsStretched(1)) margin_ += Vec4(0, after.y, 0, before.y);
  size_ = size;
  FollowWithChildren();
}

void Rectangle::SetLength(float length, int axis) {
  Vec2 size = Size();
  size[axis] = length;
  SetSize(size);
}

Vec2 Rectangle::Offset() const { return Vec2(Owner().LocalPosition()) - followed_; }

void Rectangle::SetOffset(Vec2 offset) {
  Owner().SetLocalPosition(Vec3(followed_ + offset, Owner().LocalPosition().z));
}

void Rectangle::SetAnchor(Anchor anchor) {
  TakeAnchor(anchor);
  FollowWithChildren();
}

void Rectangle::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  FollowWithChildren();
}

void Rectangle::PlaceFrom(float start, int axis) {
  Vec3 position = Owner().LocalPosition();
  // With a size of 100 and a pivot of 0.5 the area starts at -50, so a start of 10 puts the origin
  // at 60.
  position[axis] = start - LocalArea().min[axis];
  if (position != Owner().LocalPosition()) Owner().SetLocalPosition(position);
}

Rect Rectangle::LocalArea() const {
  const Vec2 size = Size();
  return {-size * pivot_, size * (1.f - pivot_)};
}

Rect Rectangle::ParentArea() const { return AreaOf(Owner().Parent()); }

Rect Rectangle::ScreenArea() const { return Placement(Owner().WorldMatrix()).Bounds(LocalArea()); }

bool Rectangle::Contains(Vec2 screenPoint) const {
  // The point may have no local counterpart. That counts as outside here, while ToLocal answers
  // with the origin.
  const std::optional<Vec2> local = Placement(Owner().WorldMatrix()).ToLocal(screenPoint);
  return local && LocalArea().Contains(*local);
}

Vec2 Rectangle::ToLocal(Vec2 screenPoint) const {
  return Placement(Owner().WorldMatrix()).ToLocal(screenPoint).value_or(Vec2(0));
}

void Rectangle::ParentChanged(bool keptWorldPose) {
  // The local position already suits the new parent, so its anchor point is adopted without moving
  // the object. Otherwise the offset is kept and the object moves.
  if (keptWorldPose) followed_ = AnchorPoint();
  FollowWithChildren();
}

void Rectangle::TakeAnchor(Anchor anchor) {
  if (anchor == Anchor::Unchanged) return;
  const Rect anchors = AnchorsOf(anchor);
  anchorMin_ = anchors.min;
  anchorMax_ = anchors.max;
  pivot_ = anchors.Center();
}

Rect Rectangle::Span() const {
  const Rect parent = ParentArea();
  // 1 or 0 for each axis, which cancels the margins along an axis that is not stretched.
  const Vec2 stretched(IsStretched(0), IsStretched(1));
  return {PointIn(parent, anchorMin_) + Vec2(margin_[0], margin_[3]) * stretched,
          PointIn(parent, anchorMax_) - Vec2(margin_[2], margin_[1]) * stretched};
}

Vec2 Rectangle::AnchorPoint() const { return PointIn(Span(), pivot_); }

void Rectangle::Follow() {
  const Vec2 point = AnchorPoint();
  if (point == followed_) return;
  // Must be read before followed_ changes. At position 110 with an anchor that goes from 100 to
  // 150, the offset of 10 gives 160.
  const Vec2 offset = Offset();
  followed_ = point;
  SetOffset(offset);
}

void Rectangle::FollowWithChildren() {
  // The order of the walk does not matter, since areas depend on sizes and pivots but not on
  // positions.
  Owner().Walk([](Object& object) {
    if (const Ref<Rectangle> rectangle = object.Get<Rectangle>()) rectangle->Follow();
  });
}

}  // namespace engine
