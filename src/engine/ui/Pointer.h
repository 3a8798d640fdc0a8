#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace engine {

struct PointerEvent {
  int finger = 0;
  /// Pixels of the Screen.
  Vec2 position;
  Vec2 delta;
  /// The object of the topmost graphic under the pointer now, if any.
  Ref<Object> over;
};

/// Mixed into a component that wants presses. They go to all running listeners of one object: the pressed
/// graphic's, or its nearest ancestor that has any.
class PointerListener {
 public:
  /// While false, presses behave as if it were not there.
  virtual bool IsListening() const { return true; }

  virtual void PointerEntered(const PointerEvent&) {}
  virtual void PointerExited(const PointerEvent&) {}
  virtual void PointerDown(const PointerEvent&) {}
  /// Wherever the finger lifts, or when a drag takes it over; also if the listener has ceased to run.
  virtual void PointerUp(const PointerEvent&) {}
  /// After PointerUp, when the finger lifted on the same object and no drag took it over.
  virtual void PointerClicked(const PointerEvent&) {}

 protected:
  ~PointerListener() = default;
};

/// Mixed into a component that wants drags; found the same way.
class DragListener {
 public:
  virtual bool IsListening() const { return true; }

  virtual void DragBegan(const PointerEvent&) {}
  virtual void Dragged(const PointerEvent&) {}
  virtual void DragEnded(const PointerEvent&) {}

 protected:
  ~DragListener() = default;
};

/// Mixed into a component that lets some presses pass through the graphics on and below its object.
class PressFilter {
 public:
  virtual bool TakesPress(Vec2 screenPoint) const = 0;

 protected:
  ~PressFilter() = default;
};

}  // namespace engine
