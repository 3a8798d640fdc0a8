/*
 * Moves the content by changing its local position, and derives the scrolled distance from that
 * position each time, so other code can move it too. Drags move it at once and leave a smoothed
 * speed behind. When no finger holds it, Animate lets Coast combine that speed, the rest of the
 * wheel's distance and the pull back from an end into one motion. The thumb is placed last, from
 * the result.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

// Rates are per second, lengths canvas units.
constexpr float kFriction = 2.5f;
constexpr float kSpringRate = 14;
constexpr float kBrakeRate = 30;
constexpr float kSpeedSmoothing = 20;
constexpr float kRollRate = 16;
constexpr float kNotch = 220;
constexpr float kRestingSpeed = 8;
constexpr float kNegligible = 0.25f;
/// A drag beyond an end moves the content half as far once it is this far out.
constexpr float kSlack = 40;
constexpr float kSmallestThumb = 0.08f;

// The share of a distance to cover in this time. Two short frames leave as much over as one long
// one, so motion does not depend on the frame rate.
float ShareAfter(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

}  // namespace

void ScrollView::Fields(FieldVisitor& field) {
  field("content", content);
  field("horizontal", horizontal);
  field("thumb", thumb);
}

void ScrollView::StopMoving() { speed_ = rolling_ = 0; }

float ScrollView::Scrolled() const {
  const Rect view = content->ParentArea(), own = content->LocalArea();
  const Vec3 position = content->Owner().LocalPosition();
  // Zero when the starting edges of content and view meet. With the view's top at 100 and the
  // content's at 300 above its origin, that is a position of -200; at -150 it has scrolled 50.
  return horizontal ? view.min.x - position.x - own.min.x : position.y + own.max.y - view.max.y;
}

float ScrollView::Range() const {
  return std::max(0.f, (content->Size() - content->ParentArea().Size())[Axis()]);
}

void ScrollView::SetScrolled(float distance) {
  // Brings the content to its new size first, as Range would otherwise clamp to the old one.
  if (const Ref<Layout> layout = content->Owner().Get<Layout>(); layout && layout->IsEnabled())
    layout->Apply();
  StopMoving();
  MoveBy(glm::clamp(distance, 0.f, Range()) - Scrolled());
}

void ScrollView::Roll(float notches) {
  if (!content) return;
  speed_ = 0;
  // Adds to what is left of earlier notches but clamps the target. From 100, one notch towards the
  // start leaves -100 to go, not -220.
  rolling_ = glm::clamp(Scrolled() + rolling_ - notches * kNotch, 0.f, Range()) - Scrolled();
}

void ScrollView::Animate() {
  const float seconds = Time::UnscaledDelta();
  if (!content || seconds <= 0) return;
  if (finger_) {
    // Taking the motion out each frame lets the speed die down while the finger rests, so a late
    // release does not fling the content.
    speed_ =
        Lerp(speed_, std::exchange(draggedThisFrame_, 0) / seconds, ShareAfter(kSpeedSmoothing, seconds));
  } else {
    Coast(seconds);
  }
  PlaceThumb();
}

void ScrollView::DragBegan(const PointerEvent& event) {
  // The first finger keeps the content until it lifts; others are ignored.
  if (finger_) return;
  finger_ = event.finger;
  draggedThisFrame_ = 0;
  StopMoving();
}

void ScrollView::Dragged(const PointerEvent& event) {
  if (!content || finger_ != event.finger) return;
  const Object& view = *content->Owner().Parent();
  // The difference between two converted points gives the motion in the parent's units, whatever
  // its scale and place.
  const Vec3 motion =
      view.ToLocal(Vec3(event.position, 0)) - view.ToLocal(Vec3(event.position - event.delta, 0));
  float distance = motion[Axis()] * Direction();
  // The product is positive only when the drag leads further out. At 40 beyond an end a drag of 10
  // moves 5, while one back inwards counts in full.
  if (distance * Overshoot() > 0) distance /= 1 + std::abs(Overshoot()) / kSlack;
  draggedThisFrame_ += distance;
  MoveBy(distance);
}

void ScrollView::DragEnded(const PointerEvent& event) {
  if (finger_ == event.finger) finger_.reset();
}

float ScrollView::Overshoot() const {
  const float scrolled = Scrolled();
  // Negative before the start, positive past the end: with a range of 500, -30 gives -30 and 520
  // gives 20.
  return scrolled - glm::clamp(scrolled, 0.f, Range());
}

void ScrollView::MoveBy(float distance) {
  if (distance == 0) return;
  Vec3 position = content->Owner().LocalPosition();
  position[Axis()] += distance * Direction();
  content->Owner().SetLocalPosition(position);
}

void ScrollView::Coast(float seconds) {
  // Content that was filled and moved in this frame has not grown yet.
  if (const Ref<Layout> layout = content->Owner().Get<Layout>();
      layout && layout->IsRunning() && Overshoot() != 0)
    layout->Apply();

  const auto ease = [seconds](float distance, float rate) {
    // Easing alone would never arrive, so a tiny remainder is covered at once.
    return std::abs(distance) < kNegligible ? distance : distance * ShareAfter(rate, seconds);
  };
  const float overshoot = Overshoot();
  const float rolled = ease(rolling_, kRollRate);
  rolling_ -= rolled;
  speed_ *= 1 - ShareAfter(overshoot == 0 ? kFriction : kBrakeRate, seconds);
  if (std::abs(speed_) < kRestingSpeed) speed_ = 0;
  MoveBy(speed_ * seconds + rolled - ease(overshoot, kSpringRate));
}

void ScrollView::PlaceThumb() {
  if (!thumb) return;
  const float range = Range();
  thumb->Owner().SetActive(range > 0);
  if (range <= 0) return;
  // Equals the view's share of the content. For 250 of 1000 the thumb covers 0.25, and halfway
  // through it starts at 0.375.
  const float share = std::max(kSmallestThumb, 1 - range / content->Size()[Axis()]);
  const float start = Clamp01(Scrolled() / range) * (1 - share);
  if (horizontal) return thumb->SetAnchors({start, 0}, {start + share, 1});
  // Anchors count from the bottom, so the distance from the top is turned round.
  thumb->SetAnchors({0, 1 - start - share}, {1, 1 - start});
}

}  // namespace engine
