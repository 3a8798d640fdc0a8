/*
 * Holds what has to outlast a frame: a Gesture for each finger and the object pressed last.
 * Dispatch updates both, and the two queries report the state it left.
 */
#pragma once

#include <map>

#include "engine/input/Input.h"
#include "engine/ui/Audience.h"

namespace engine {

/// Turns each frame's fingers, keys and wheel into the events of pointer and drag listeners.
class PointerRouter {
 public:
  void Dispatch();

  // False for a finger that has no gesture.
  bool IsOverInterface(int finger) const;
  Ref<Object> Selected() const { return selected_; }

 private:
  struct Gesture {
    Vec2 start;
    bool overInterface = false;
    bool dragging = false;
    // Follows the pointer, while the next two are set by a press and emptied by the lift.
    Audience<PointerListener> entered;
    Audience<PointerListener> pressed;
    Audience<DragListener> dragged;
  };

  static void PressBoundKeys();
  static void RollWheel();
  void HoverMouse();

  void Follow(const Touch& touch);
  static void Hover(Gesture& gesture, const PointerEvent& event, const Ref<Object>& over);
  void Press(Gesture& gesture, const PointerEvent& event);
  static void Drag(Gesture& gesture, PointerEvent event);
  static void Lift(Gesture& gesture, const PointerEvent& event);

  std::map<int, Gesture> gestures_;
  // Stays after the lift, until a press finds another listener.
  Ref<Object> selected_;
};

}  // namespace engine
