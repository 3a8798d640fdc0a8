/*
 * Turns requests by clip name into layers on a stack, and holds a queue of clips that are to
 * follow. Each frame Animate moves the stack on; when that reports that the top clip reached its
 * end, the front of the queue is faded in. Play and CrossFade empty the queue only once the clip
 * is found, so a wrong name changes nothing.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Model.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {

void ClipPlayer::Fields(FieldVisitor& field) {
  field("clips", clips);
  field("defaultClip", defaultClip);
  field("playWhenEnabled", playWhenEnabled);
}

void ClipPlayer::Play(std::string_view name) { CrossFade(name, 0); }

void ClipPlayer::CrossFade(std::string_view name, float seconds) {
  ClipState* state = FindPlayable(name);
  if (!state) return;
  queue_.clear();
  stack_.FadeTo(*state, seconds);
}

void ClipPlayer::Queue(std::string_view name, float seconds) {
  ClipState* state = FindPlayable(name);
  if (!state || state == stack_.Current() || std::ranges::count(queue_, state, &Queued::state)) return;
  if (stack_.Current() || !queue_.empty()) {
    queue_.push_back({state, seconds});
  } else {
    stack_.FadeTo(*state, seconds);
  }
}

void ClipPlayer::Stop() {
  queue_.clear();
  stack_.Freeze();
}

bool ClipPlayer::IsPlaying() const { return stack_.IsPlaying(); }

bool ClipPlayer::IsPlaying(std::string_view name) const { return stack_.IsPlaying(name); }

ClipState* ClipPlayer::Find(std::string_view name) {
  const std::span<ClipState> states = States();
  const auto found = std::ranges::find(states, name, &ClipState::Name);
  return found == states.end() ? nullptr : &*found;
}

ClipState* ClipPlayer::FindPlayable(std::string_view name) {
  return IsEnabled() && Owner().IsLive() ? Find(name) : nullptr;
}

// The states are built in one go, before a pointer to one is handed out, because growing the
// vector would invalidate those in the stack and the queue.
std::span<ClipState> ClipPlayer::States() {
  if (!models_.empty()) return states_;
  models_ = clips;
  for (const Asset<Model>& model : models_) {
    if (!model) continue;
    for (const Clip& clip : model->Clips()) {
      // Find calls States again, which returns at once because models_ is filled by now.
      if (!Find(clip.name)) states_.push_back({.clip = &clip});
    }
  }
  return states_;
}

void ClipPlayer::Enabled() {
  if (playWhenEnabled && !IsPlaying()) PlayDefault();
}

void ClipPlayer::Disabled() {
  queue_.clear();
  stack_.Clear();
}

void ClipPlayer::Animate() {
  if (!stack_.Advance(Time::Delta()) || queue_.empty()) return;
  // Copied out, because the erase shifts the next entry into its place.
  const Queued next = queue_.front();
  queue_.erase(queue_.begin());
  stack_.FadeTo(*next.state, next.fadeSeconds);
}

}  // namespace engine
