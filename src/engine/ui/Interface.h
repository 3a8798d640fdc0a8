#pragma once

#include <string>
#include <vector>

#include "engine/render/Overlay.h"
#include "engine/scene/Object.h"

namespace engine {

/// All canvases together.
class Interface {
 public:
  /// A text or control that a player can see.
  struct Widget {
    Ref<Object> object;
    /// Without its tags; a control's is that of its first text.
    std::string text;
    /// Pixels of the Screen.
    Rect area;
    bool pressable = false;
  };

  /// The object of the topmost graphic that takes a press at this point of the Screen.
  static Ref<Object> HitAt(Vec2 screenPoint);
  /// Whether this finger is on such a graphic in this frame; a bound key's always is.
  static bool IsOverInterface(int finger);
  /// The button that was pressed last.
  static Ref<Object> Selected();

  /// In drawing order.
  static std::vector<Widget> Widgets();
  /// Live, not faded out, and at least partly on the screen and inside its masks.
  static bool IsVisible(const Object& object);
  /// Whether a press at its centre would be handled by it, or by the control that it is part of.
  static bool IsPressable(const Object& object);

 private:
  friend class Application;

  /// Sends this frame's pointer events.
  static void Dispatch();
  /// Fits the canvases to the Screen and applies the layouts.
  static void Arrange();
  static void Paint(Overlay& overlay);
};

}  // namespace engine
