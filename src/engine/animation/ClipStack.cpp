/*
 * Keeps a pile of clip layers, bottom first, and works out each frame what they show and which
 * events the top one has passed. FadeTo and Restart add layers; Advance then raises the fade
 * weights, steps the playing clips, hands the samples to the rig and only then calls the
 * listeners, which may change the stack. Each push, and each Freeze of the whole stack, raises
 * changes_, by which Advance sees that a listener stepped in and drops the events still to be
 * sent.
 */
#include "engine/animation/ClipStack.h"

#include <algorithm>

#include "engine/core/Errors.h"

namespace engine {
namespace {

/// Adds the events after `from` (or at it, if `inclusive`) and up to `to`, the earliest first.
void Collect(const ClipState& state, float from, bool inclusive, float to, std::vector<ClipEvent>& passed) {
  const size_t earlier = passed.size();
  for (const ClipEvent& event : state.events) {
    const float time = glm::clamp(event.time, 0.f, state.Length());
    if ((time > from || (inclusive && time == from)) && time <= to) passed.push_back(event);
  }
  // Only this call's events are sorted: those before `earlier` come from a previous round of a
  // loop and must stay ahead.
  if (passed.size() > earlier + 1) {
    std::ranges::stable_sort(passed.begin() + earlier, passed.end(), {}, &ClipEvent::time);
  }
}

}  // namespace

void ClipStack::Layer::Freeze() {
  if (playing) std::exchange(playing, nullptr)->time = 0;
}

void ClipStack::FadeTo(ClipState& state, float seconds) {
  if (Current() == &state) {
    // Asking again must not hold up a fade that is under way.
    layers_.back().fadeSeconds = std::min(layers_.back().fadeSeconds, seconds);
    return Fade(0);
  }
  const auto earlier = std::ranges::find(layers_, &state, &Layer::playing);
  if (earlier == layers_.end()) return Push(state, seconds, true);
  // Not Freeze, which would set the state's time to 0: the new layer goes on from that time, while
  // this one stays as a still pose.
  earlier->playing = nullptr;
  Push(state, seconds, earlier->fresh);
}

void ClipStack::Restart(ClipState& state, float seconds) {
  const auto earlier = std::ranges::find(layers_, &state, &Layer::playing);
  if (earlier != layers_.end()) earlier->Freeze();
  Push(state, seconds, true);
}

void ClipStack::Push(ClipState& state, float seconds, bool fresh) {
  // A clip that never came to be seen is dropped, or the stack would grow while time stands still.
  if (!layers_.empty() && layers_.back().sample.weight == 0) {
    layers_.back().Freeze();
    layers_.pop_back();
  }
  Rig::Binding& binding = rig_.Bind(*state.clip, player_.Owner());
  layers_.push_back({&state, {&binding, state.time, layers_.empty() ? 1.f : 0.f}, seconds, fresh});
  Fade(0);
  still_ = false;
  ++changes_;
}

void ClipStack::Freeze() {
  for (Layer& layer : layers_) layer.Freeze();
  still_ = true;
  ++changes_;
}

void ClipStack::Clear() {
  Freeze();
  layers_.clear();
}

bool ClipStack::Advance(float seconds) {
  if (still_) return false;
  Fade(seconds);
  std::vector<ClipEvent> passed;
  bool ended = false;
  for (Layer& layer : layers_) {
    // `ended` is overwritten in each round, so in the end it tells of the top layer, the last one.
    ended = layer.playing && Step(layer, seconds, &layer == &layers_.back() ? &passed : nullptr);
  }
  Pose();
  still_ = layers_.size() == 1 && !Current();

  const unsigned changes = changes_;
  for (size_t i = 0; i < passed.size() && changes_ == changes; ++i) Send(passed[i]);
  return ended && changes_ == changes;
}

void ClipStack::Fade(float seconds) {
  size_t covered = 0;
  for (size_t i = 1; i < layers_.size(); ++i) {
    float& weight = layers_[i].sample.weight;
    // With a fade of 0.4 s, a step of 0.1 s adds 0.25. A fade of 0 gives full weight even when no
    // time passes.
    weight = layers_[i].fadeSeconds > 0 ? std::min(1.f, weight + seconds / layers_[i].fadeSeconds) : 1;
    if (weight == 1) covered = i;
  }
  for (size_t i = 0; i < covered; ++i) layers_[i].Freeze();
  layers_.erase(layers_.begin(), layers_.begin() + covered);
}

bool ClipStack::Step(Layer& layer, float seconds, std::vector<ClipEvent>* passed) {
  ClipState& state = *layer.playing;
  const float length = state.Length();
  float from = state.time;
  float to = from + seconds * std::max(state.speed, 0.f);
  const bool reachedEnd = to >= length;
  bool inclusive = std::exchange(layer.fresh, false);
  // For a looping clip of length 2 at time 1.5, a step of 3 gives `to` = 4.5: the rounds collect
  // from 1.5 to the end, then the whole clip, then from 0 to 0.5, where it stays. A length of 0
  // must break out, as subtracting it would never end.
  for (;;) {
    if (passed) Collect(state, from, inclusive, to, *passed);
    if (to < length || length == 0 || !state.Loops()) break;
    from = 0;
    to -= length;
    inclusive = true;
  }
  // The sample takes the time first, because Freeze resets the state's and the last pose must
  // remain.
  layer.sample.time = state.time = std::min(to, length);
  if (reachedEnd && !state.Loops() && state.wrap != Wrap::Hold) layer.Freeze();
  return reachedEnd;
}

void ClipStack::Pose() {
  samples_.clear();
  for (const Layer& layer : layers_) samples_.push_back(layer.sample);
  rig_.Pose(samples_);
}

void ClipStack::Send(const ClipEvent& event) const {
  // By index, because a listener may add components.
  const auto& components = player_.Owner().Components();
  for (size_t i = 0; i < components.size(); ++i) {
    if (auto* listener = dynamic_cast<ClipListener*>(components[i].get())) {
      Guarded([&] { listener->ClipEventReached(event); });
    }
  }
}

bool ClipStack::IsPlaying() const {
  return std::ranges::any_of(layers_, [](const Layer& layer) { return layer.playing != nullptr; });
}

bool ClipStack::IsPlaying(std::string_view name) const {
  return std::ranges::any_of(
      layers_, [&](const Layer& layer) { return layer.playing && layer.playing->Name() == name; });
}

}  // namespace engine
