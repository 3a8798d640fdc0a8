#pragma once

#include <array>

#include "drive/Driver.h"
#include "engine/core/Random.h"

namespace drive {

/// A player without a plan, for finding what nobody thought of: taps, drags, several fingers, keys, pauses
/// and jumps of the clock. Now and then it lets the `Bot` fight for a while.
class RandomPlayer {
 public:
  explicit RandomPlayer(uint64_t seed) : random_(seed) {}

  /// Does one thing and lets some time pass. Returns what it did, in words.
  std::string Act(Driver& driver);
  /// True about once in so many calls.
  bool OneIn(int calls) { return random_.Below(0, calls) == 0; }

 private:
  std::string TapAControl(Driver& driver);
  std::string UseAFinger();
  std::string UseAKey();
  std::string MoveTheClock(Driver& driver);
  /// Lifts its own fingers and releases its keys.
  void LetGo();
  engine::Vec2 Anywhere();

  engine::RandomStream random_;
  std::array<bool, 3> fingerIsDown_{};
  bool fights_ = false;
};

}  // namespace drive
