#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace engine {
namespace {

using FloatSeconds = std::chrono::duration<float>;

constexpr float kLongestFrame = 0.2f;

}  // namespace

FramePacer::FramePacer(float frameSeconds)
    : period_(std::chrono::duration_cast<Steady::duration>(FloatSeconds(frameSeconds))) {}

float FramePacer::AwaitFrame() {
  // Frames are measured between their due times, so that oversleeping does not make motion uneven.
  const Steady::time_point previous = std::exchange(due_, std::max(due_ + period_, Steady::now()));
  std::this_thread::sleep_until(due_);
  return std::min(FloatSeconds(due_ - previous).count(), kLongestFrame);
}

}  // namespace engine
