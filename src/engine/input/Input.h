#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  /// Pixels of the Screen, from its bottom left.
  Vec2 position;
  /// Since the last frame.
  Vec2 delta;
};

/// This frame's fingers and keys. The mouse is one finger while its button is down, and so is a key that is
/// bound to a control. A finger is Began for one frame and Ended for a later one, however quick the tap.
class Input {
 public:
  static constexpr int kMouseFinger = 1000;

  /// In the order they came down.
  static const std::vector<Touch>& Touches();
  static bool IsKeyFinger(int finger) { return finger >= kFirstKeyFinger; }
  /// Where the mouse is, or a finger last was.
  static Vec2 PointerPosition();
  /// The mouse's motion in this frame, in pixels, y up.
  static Vec2 MouseDelta();
  /// Notches away from the player.
  static float Wheel();
  /// Keys go by SDL's names: "A", "1", "Space", "Escape".
  static bool IsKeyHeld(std::string_view key);
  static bool WasKeyPressed(std::string_view key);

  // What the window or a script reports, seen from the next frame on. Positions are pixels of the window,
  // from its top left.

  static void FingerDown(int finger, Vec2 position);
  static void FingerMoved(int finger, Vec2 position);
  static void FingerUp(int finger, Vec2 position);
  static void MouseMoved(Vec2 position);
  static void WheelTurned(float notches);
  static void KeyChanged(std::string_view key, bool down);
  /// Lifts every finger and key, as when the window loses the focus.
  static void ReleaseAll();

 private:
  friend class Application;
  friend class PointerRouter;

  static constexpr int kFirstKeyFinger = 2000;

  static void BeginFrame();
  /// Whether the pointer position is that of a mouse, which points without pressing.
  static bool IsMousePointing();
  static const std::vector<std::string>& PressedKeys();
  /// Adds a finger to this frame, which stays down for as long as the key does.
  static void BeginKeyFinger(const std::string& key, Vec2 screenPoint);
};

}  // namespace engine
