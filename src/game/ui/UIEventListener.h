#pragma once

#include <functional>

#include "engine/core/Signal.h"
#include "engine/ui/Pointer.h"

namespace game {

/// Turns the pointer's events on an object into callbacks, each of which gets that object.
class UIEventListener final : public engine::Component, public engine::PointerListener {
 public:
  using UIEventProxy = engine::Signal<engine::Object&>;

  /// The object's listener, added when it has none.
  static UIEventListener& GET(const engine::AnyObject& gb) { return *gb->GetOrAdd<UIEventListener>(); }

  void DesOnClickEvent() { OnClick.Clear(); }

  UIEventProxy OnClick;
  UIEventProxy OnMouseEnter;
  UIEventProxy OnMouseExit;
  UIEventProxy OnMouseDown;
  UIEventProxy OnMouseUp;

 private:
  void PointerClicked(const engine::PointerEvent&) override { OnClick(Owner()); }
  void PointerEntered(const engine::PointerEvent&) override { OnMouseEnter(Owner()); }
  void PointerExited(const engine::PointerEvent&) override { OnMouseExit(Owner()); }
  void PointerDown(const engine::PointerEvent&) override { OnMouseDown(Owner()); }
  void PointerUp(const engine::PointerEvent&) override { OnMouseUp(Owner()); }
};

// Each makes `action` the one thing that the control does on that event, so binding twice does no harm.
void BindClick(const engine::AnyObject& control, std::function<void()> action);
void BindPress(const engine::AnyObject& control, std::function<void()> action);
void BindRelease(const engine::AnyObject& control, std::function<void()> action);

}  // namespace game
