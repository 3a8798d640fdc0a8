#pragma once

#include <cstdint>

namespace engine {

/// The frame loop's time, in seconds. The date is the Clock's.
class Time {
 public:
  static constexpr float kPhysicsStep = 0.02f;

  /// This frame's scaled length; inside a physics step, the step's.
  static float Delta();
  static float UnscaledDelta();
  /// Scaled time since the start; inside a physics step, that step's.
  static float Now();
  static float UnscaledNow();
  /// The scaled time of the latest physics step.
  static float PhysicsNow();
  static int64_t FrameNumber();

  /// 0 pauses play. A change takes effect with the next frame.
  static void SetScale(float scale);
  static float Scale();
  /// Stops scaled time whatever the scale, while something outside the game has the screen.
  static void SetHeld(bool held);

 private:
  friend class Application;

  static void BeginFrame(float unscaledSeconds);
  /// Enters the next physics step of this frame; false when none is due.
  static bool NextPhysicsStep();
};

}  // namespace engine
