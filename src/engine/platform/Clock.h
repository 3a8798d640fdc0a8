#pragma once

#include <chrono>

namespace engine {

/// The device's clock.
class Clock {
 public:
  using Moment = std::chrono::sys_time<std::chrono::microseconds>;

  static Moment Now();
  /// How far the device's time zone is ahead of UTC at that moment.
  static std::chrono::seconds UtcOffset(Moment moment);

  /// Replaces the clock by one that starts here and advances with the frames.
  static void Simulate(Moment start);
  /// Sets the clock forward or back.
  static void Shift(std::chrono::microseconds by);

 private:
  friend class Application;

  static void FramePassed(float seconds);
};

}  // namespace engine
