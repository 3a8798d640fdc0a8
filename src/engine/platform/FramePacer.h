#pragma once

#include <chrono>

namespace engine {

/// Holds a loop to a steady rate, whatever the display's.
class FramePacer {
 public:
  explicit FramePacer(float frameSeconds);

  /// Sleeps until the next frame is due, and returns its length. A long stall counts as a short one, so that
  /// the game does not leap ahead of the player.
  float AwaitFrame();
  /// Whether AwaitFrame would sleep.
  bool IsAhead() const { return Steady::now() < due_ + period_; }

 private:
  using Steady = std::chrono::steady_clock;

  Steady::duration period_;
  Steady::time_point due_ = Steady::now();
};

}  // namespace engine
