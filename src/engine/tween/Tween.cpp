/*
 * Keeps the running tweens and moves them on. A list that lasts for the run owns the states, and
 * handles only refer to them weakly. StepAll steps the states in the order they were made; a state
 * waits out its delay, calls `begin` once for its `apply` function, and then feeds that the eased
 * progress. Ending a tween only marks it and empties its handles, and StepAll erases the marked
 * ones after its loop.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace engine {

struct Tween::State final : Tracked {
  /// Sixty frames of a sixtieth of a second make a whole one.
  static constexpr double kRounding = 1e-5;

  /// Empties the handles; the list frees it later, since it may be running.
  void End() {
    over = true;
    ExpireRefs();
  }

  void Step() {
    const float delta = unscaled ? Time::UnscaledDelta() : Time::Delta();
    // While time stands still nothing is applied and no callback runs.
    if (delta == 0) return;
    elapsed += delta;
    if (elapsed + kRounding < delay) return;
    if (!apply) apply = begin();

    const double played = std::max(elapsed - delay, 0.0);
    const bool complete = rounds != kForever && played + kRounding >= static_cast<double>(seconds) * rounds;
    // A complete tween must show the end of its last round, not the start of another: with 3
    // rounds the position is 3 and the round 2, which leaves a share of 1, where rounding down
    // would leave 0.
    const double position = complete ? rounds : seconds > 0 ? played / seconds : 1;
    const double round = complete ? rounds - 1 : std::floor(position);
    apply(Progress(round, static_cast<float>(position - round)));
    if (onUpdate && !over) onUpdate();
    if (!complete || over) return;
    // Ended first, so `onComplete` already finds the handle empty.
    End();
    if (onComplete) onComplete();
  }

  float Progress(double round, float share) const {
    // Odd rounds run time backwards, so the easing is mirrored too.
    if (loop == Loop::BackAndForth && std::fmod(round, 2) == 1) return Eased(ease, 1 - share);
    return Eased(ease, share) + (loop == Loop::Incremental ? static_cast<float>(round) : 0);
  }

  Ref<Object> owner;
  Ref<Object> companion;
  std::function<Apply()> begin;
  Apply apply;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
  double elapsed = 0;
  float seconds = 0;
  float delay = 0;
  int rounds = 1;
  Loop loop = Loop::Restart;
  Ease ease = Ease::OutQuad;
  bool unscaled = false;
  bool over = false;
};

struct Tween::List {
  std::vector<std::unique_ptr<State>> states;
};

Tween::Tween(Object& owner, float seconds, std::function<Apply()> begin) {
  state_ = PerRun<List>().states.emplace_back(new State).get();
  // The owner stands in as companion until DiesWith names another, so StepAll can test both.
  state_->owner = state_->companion = owner;
  state_->seconds = seconds > 0 ? seconds : 0;
  state_->begin = std::move(begin);
}

Tween Tween::Easing(Ease ease) const {
  // Like the other setters, this changes the shared state, so it holds for all copies of the
  // handle, which must still be live.
  state_->ease = ease;
  return *this;
}

Tween Tween::Delay(float seconds) const {
  state_->delay = seconds;
  return *this;
}

Tween Tween::Loops(int count, Loop loop) const {
  // A negative count means forever, and 0 counts as 1.
  state_->rounds = count < 0 ? kForever : std::max(count, 1);
  state_->loop = loop;
  return *this;
}

Tween Tween::Unscaled() const {
  state_->unscaled = true;
  return *this;
}

Tween Tween::DiesWith(Object& object) const {
  state_->companion = object;
  return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  state_->onUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  state_->onComplete = std::move(callback);
  return *this;
}

void Tween::Kill() const {
  if (state_) state_->End();
}

void Tween::KillAll(const Object& owner) {
  for (const auto& state : PerRun<List>().states) {
    // Only marks it, so the list keeps its shape and a callback may call this during StepAll.
    if (state->owner.Get() == &owner) state->End();
  }
}

Wait Tween::operator co_await() const {
  return Until([tween = *this] { return !tween.IsPlaying(); });
}

void Tween::StepAll() {
  auto& states = PerRun<List>().states;
  // Callbacks may add tweens and so move the list's storage; hence an index, and a count taken
  // beforehand that leaves new ones to the next call. The states themselves stay where they are.
  for (size_t i = 0, count = states.size(); i < count; ++i) {
    State& state = *states[i];
    bool goesOn = false;
    if (!state.over && state.owner && state.companion) {
      Guarded([&] {
        state.Step();
        // Not reached when a callback throws, so that tween is ended instead of failing again next
        // time.
        goesOn = true;
      });
    }
    if (!goesOn) state.End();
  }
  std::erase_if(states, [](const auto& state) { return state->over; });
}

}  // namespace engine
