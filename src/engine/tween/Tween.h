#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Ease.h"

namespace engine {

class Object;

enum class Loop {
  Restart,
  BackAndForth,
  /// Each round goes on from where the last one ended.
  Incremental,
};

/// A weak handle to a change over time; make one with the functions of Tweens.h. By default it eases out-quad
/// on scaled time. It reads its start value when its delay is over, outlives deactivation, and is gone, with
/// the handle empty, once it completes, is killed or its object is destroyed.
class Tween {
 public:
  static constexpr int kForever = -1;
  /// Shows the state at a progress of 0 (the start) to 1 (the end); easing may overshoot.
  using Apply = std::function<void(float progress)>;

  Tween() = default;
  /// `begin` is called when the delay is over.
  Tween(Object& owner, float seconds, std::function<Apply()> begin);

  Tween Easing(Ease ease) const;
  Tween Linear() const { return Easing(Ease::Linear); }
  Tween Delay(float seconds) const;
  Tween Loops(int count, Loop loop = Loop::Restart) const;
  Tween Unscaled() const;
  /// Ends it also with this second object; for callbacks that use something other than the target.
  Tween DiesWith(Object& object) const;
  Tween OnUpdate(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;

  /// Stops it where it is, without completing. Does nothing on an empty handle.
  void Kill() const;
  bool IsPlaying() const { return static_cast<bool>(state_); }
  explicit operator bool() const { return IsPlaying(); }

  /// Kills every tween of this object.
  static void KillAll(const Object& owner);

  /// Waits until it has completed or was killed.
  Wait operator co_await() const;

 private:
  friend class Application;
  struct State;
  struct List;

  static void StepAll();

  Ref<State> state_;
};

}  // namespace engine
