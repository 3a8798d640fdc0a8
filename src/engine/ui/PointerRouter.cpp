/*
 * Follows each finger from press to lift and tells the listeners under it what happens. Dispatch
 * runs once over the frame's input: bound keys first, then the touches, the hovering mouse and the
 * wheel. The state of a finger lives in its Gesture, where the audiences found at the press are
 * kept until the lift, so a drag goes on reaching its object after the finger has left it. Hover,
 * Press, Drag and Lift each handle one part of that course, and Follow sets their order.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Surroundings.h"

namespace engine {
namespace {

/// A finger that moves less than this share of the Screen's height is still tapping.
constexpr float kDragThreshold = 0.015f;

// Goes through all canvases without stopping, so the last match wins when several buttons share a
// key.
Ref<Button> ReachableButton(const std::string& key) {
  Ref<Button> topmost;
  for (const Ref<Canvas>& canvas : Canvas::All()) {
    for (const Ref<Button>& button : canvas->Owner().GetAllBelow<Button>()) {
      if (button->key == key && button->IsRunning() && Interface::IsPressable(button->Owner()))
        topmost = button;
    }
  }
  return topmost;
}

ScrollView* ScrollViewAbove(const Ref<Object>& object) {
  ScrollView* view = object ? object->GetAbove<ScrollView>().Get() : nullptr;
  return view && view->IsRunning() ? view : nullptr;
}

}  // namespace

void PointerRouter::Dispatch() {
  // Done before this frame's touches, so a lifted finger still answers IsOverInterface until the
  // next Dispatch. An entry that still has an entered listener stays, as the mouse's does while it
  // hovers.
  std::erase_if(gestures_, [](const auto& entry) {
    const auto isIts = [&](const Touch& touch) { return touch.finger == entry.first; };
    return !entry.second.entered.Host() &&
           std::none_of(Input::Touches().begin(), Input::Touches().end(), isIts);
  });
  PressBoundKeys();
  for (const Touch& touch : Input::Touches()) Follow(touch);
  HoverMouse();
  RollWheel();
}

bool PointerRouter::IsOverInterface(int finger) const {
  const auto gesture = gestures_.find(finger);
  return gesture != gestures_.end() && gesture->second.overInterface;
}

void PointerRouter::PressBoundKeys() {
  for (const std::string& key : Input::PressedKeys()) {
    if (const Ref<Button> button = ReachableButton(key)) {
      // The key acts as a finger at the middle of the button, so it takes the same path through
      // Follow as a touch.
      Input::BeginKeyFinger(key, Rectangle::Of(button->Owner()).ScreenArea().Center());
    }
  }
}

void PointerRouter::RollWheel() {
  if (Input::Wheel() == 0) return;
  if (ScrollView* view = ScrollViewAbove(Interface::HitAt(Input::PointerPosition())))
    view->Roll(Input::Wheel());
}

void PointerRouter::HoverMouse() {
  const auto isMouse = [](const Touch& touch) { return touch.finger == Input::kMouseFinger; };
  // A pressed mouse is among the touches, and Follow has already hovered it.
  if (std::any_of(Input::Touches().begin(), Input::Touches().end(), isMouse)) return;
  const Vec2 position = Input::PointerPosition();
  const Ref<Object> over = Input::IsMousePointing() ? Interface::HitAt(position) : nullptr;
  Gesture& gesture = gestures_[Input::kMouseFinger];
  gesture.overInterface = static_cast<bool>(over);
  Hover(gesture, {Input::kMouseFinger, position, Input::MouseDelta(), over}, over);
}

void PointerRouter::Follow(const Touch& touch) {
  Gesture& gesture = gestures_[touch.finger];
  const PointerEvent event{touch.finger, touch.position, touch.delta, Interface::HitAt(touch.position)};
  gesture.overInterface = event.over || Input::IsKeyFinger(touch.finger);
  // The order matters to listeners: they are entered before they are pressed, and the last motion
  // arrives before the lift ends the drag.
  Hover(gesture, event, event.over);
  if (touch.phase == TouchPhase::Began) Press(gesture, event);
  if (touch.delta != Vec2(0)) Drag(gesture, event);
  if (touch.phase != TouchPhase::Ended) return;
  Lift(gesture, event);
  // A lifted finger is nowhere, so what it had entered is left. The mouse goes on hovering.
  if (touch.finger != Input::kMouseFinger) Hover(gesture, event, nullptr);
}

void PointerRouter::Hover(Gesture& gesture, const PointerEvent& event, const Ref<Object>& over) {
  const auto audience = Audience<PointerListener>::Above(over);
  // Compares the listening objects and not the graphics hit, so moving between two children of one
  // button sends nothing.
  if (audience.Host() == gesture.entered.Host()) return;
  std::exchange(gesture.entered, audience).Tell(&PointerListener::PointerExited, event);
  audience.Tell(&PointerListener::PointerEntered, event);
}

void PointerRouter::Press(Gesture& gesture, const PointerEvent& event) {
  gesture.start = event.position;
  gesture.dragging = false;
  gesture.pressed = Audience<PointerListener>::Above(event.over);
  gesture.dragged = Audience<DragListener>::Above(event.over);
  // A press that finds no listener leaves the earlier selection as it was.
  if (gesture.pressed.Host()) selected_ = gesture.pressed.Host();
  if (ScrollView* view = ScrollViewAbove(event.over)) view->StopMoving();
  gesture.pressed.Tell(&PointerListener::PointerDown, event);
}

void PointerRouter::Drag(Gesture& gesture, PointerEvent event) {
  const Ref<Object> host = gesture.dragged.Host();
  if (!host || !host->IsLive()) return;
  if (!gesture.dragging) {
    // Measured from the press, not from the last frame, so slow motion adds up. On a Screen 1000
    // pixels high a drag starts at 15 pixels.
    if (glm::distance(event.position, gesture.start) < kDragThreshold * WholeScreen().Size().y) return;
    gesture.dragging = true;
    // What is dragged catches up with the finger.
    event.delta = event.position - gesture.start;
    // The drag takes the press away from another object, such as a button inside a scroll view.
    // When one object hears both, it keeps its press until the lift.
    if (gesture.pressed.Host() != host)
      std::exchange(gesture.pressed, {}).Tell(&PointerListener::PointerUp, event);
    gesture.dragged.Tell(&DragListener::DragBegan, event);
  }
  gesture.dragged.Tell(&DragListener::Dragged, event);
}

void PointerRouter::Lift(Gesture& gesture, const PointerEvent& event) {
  // The gesture is emptied before anyone is told, so nothing of this press is left over for the
  // finger's next one.
  const auto pressed = std::exchange(gesture.pressed, {});
  const auto dragged = std::exchange(gesture.dragged, {});
  pressed.Tell(&PointerListener::PointerUp, event);
  // A drag ends here without a click, even over the object that was pressed.
  if (std::exchange(gesture.dragging, false)) return dragged.Tell(&DragListener::DragEnded, event);
  const auto under = Audience<PointerListener>::Above(event.over);
  if (under.Host() == pressed.Host()) under.Tell(&PointerListener::PointerClicked, event);
}

}  // namespace engine
