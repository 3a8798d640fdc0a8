/*
 * Derives every draw from one 64-bit state, so the same seed and the same calls repeat the same
 * numbers. The shared stream lives per run.
 */
#include "engine/core/Random.h"

#include <algorithm>

#include "engine/core/PerRun.h"

namespace engine {

// SplitMix64.
uint64_t RandomStream::Next() {
  uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

float RandomStream::Value() {
  constexpr int kFloatBits = 24;
  // The top 24 bits fit a float exactly, and the divisor makes both 0 and 1 reachable.
  return static_cast<float>(Next() >> (64 - kFloatBits)) / ((1 << kFloatBits) - 1);
}

float RandomStream::Range(float from, float to) {
  return std::clamp(from + (to - from) * Value(), std::min(from, to), std::max(from, to));
}

int RandomStream::Below(int from, int below) {
  // An empty range returns without drawing, leaving the stream where it was.
  if (below <= from) return from;
  const uint64_t count = static_cast<int64_t>(below) - from;
  return static_cast<int>(from + static_cast<int64_t>(Next() % count));
}

void Random::Seed(uint64_t seed) { Stream() = RandomStream(seed); }

RandomStream& Random::Stream() { return PerRun<RandomStream>(); }

}  // namespace engine
