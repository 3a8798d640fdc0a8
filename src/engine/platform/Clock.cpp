/*
 * Tells the time from the system clock, or from a simulated one once Simulate has been called. The
 * shift is added on top of either, and frames advance only the simulated clock.
 */
#include "engine/platform/Clock.h"

#include <ctime>
#include <optional>

#include "engine/core/PerRun.h"

namespace engine {
namespace {

using std::chrono::microseconds;

struct ClockState {
  std::optional<Clock::Moment> simulated;
  microseconds shift{0};
};

}  // namespace

Clock::Moment Clock::Now() {
  const ClockState& state = PerRun<ClockState>();
  return state.simulated.value_or(std::chrono::floor<microseconds>(std::chrono::system_clock::now())) +
         state.shift;
}

std::chrono::seconds Clock::UtcOffset(Moment moment) {
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count();
  // The offset includes daylight saving time at that moment; if the conversion fails, UTC is
  // assumed.
  std::tm local{};
  return std::chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

// Replaces the whole state, so an earlier shift goes back to 0.
void Clock::Simulate(Moment start) { PerRun<ClockState>() = {start}; }

void Clock::Shift(microseconds by) { PerRun<ClockState>().shift += by; }

void Clock::FramePassed(float seconds) {
  std::optional<Moment>& simulated = PerRun<ClockState>().simulated;
  if (simulated) *simulated += std::chrono::round<microseconds>(std::chrono::duration<double>(seconds));
}

}  // namespace engine
