/*
 * Starts, stops and repeats a component's routines through Scheduler, and keeps its hooks in step
 * with its state. SetEnabled stores the flag, and Refresh compares it and the object's state with
 * running_ and sends a hook when they differ.
 */
#include "engine/scene/Component.h"

#include "engine/core/Errors.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

// With a firstSeconds of 0 the first call comes inside Repeat itself. An everySeconds of 0 gives
// one call a frame.
Routine Repeatedly(float firstSeconds, float everySeconds, std::function<void()> action) {
  if (firstSeconds > 0) co_await Seconds(firstSeconds);
  for (;;) {
    Guarded(action);
    co_await Seconds(everySeconds);
  }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (created_) Refresh();
}

void Component::Run(Routine routine) { Run({}, std::move(routine)); }

void Component::Run(std::string_view name, Routine routine) {
  Scheduler::StartRoutine(*this, name, std::move(routine));
}

void Component::StopRoutine(std::string_view name) { Scheduler::StopRoutines(*this, name); }

void Component::StopRoutines() { Scheduler::StopRoutines(*this, std::nullopt); }

void Component::Restart(std::string_view name, Routine routine) {
  StopRoutine(name);
  Run(name, std::move(routine));
}

void Component::Repeat(float firstSeconds, float everySeconds, std::function<void()> action) {
  Run(Repeatedly(firstSeconds, everySeconds, std::move(action)));
}

void Component::Refresh() {
  if (owner_->IsLive() && !created_) {
    created_ = true;
    Guarded([this] { Created(); });
  }
  // Worked out after Created, which may have changed enabled_.
  const bool running = enabled_ && owner_->IsLive();
  if (running == running_) return;
  // Set before the hook, since a hook may call SetEnabled and so come back here.
  running_ = running;
  if (running) Scheduler::Enlist(*this);
  Guarded([&] { running ? Enabled() : Disabled(); });
}

}  // namespace engine
