/*
 * Runs coroutines as strands, from one wait to the next. StartRoutine stores a strand and runs its
 * first step. A co_await on a Wait notes the waiting coroutine and what it waits for in the
 * strand, and gives control back; ResumeRoutines then resumes the strands that are due in its
 * pass. An uncaught exception passes up through the awaiting routines and leaves Resume at the
 * outermost one.
 */
#include "engine/routines/Routine.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scheduler.h"

namespace engine {

/// A started routine, along with those it is awaiting. A stopped one is only marked, since it may be running.
struct detail::Strand {
  Routine routine;
  Ref<Component> owner;
  std::string name;
  // Where to go on: the routine itself or one that it awaits, however deep.
  std::coroutine_handle<> innermost;
  Wait wait;
  double secondsLeft = 0;
  int64_t waitingSinceFrame = 0;
  bool over = false;
};

namespace {

using detail::Strand;
using Strands = std::vector<std::unique_ptr<Strand>>;

/// Sixty frames of a sixtieth of a second make a whole one.
constexpr double kRounding = 1e-5;

bool IsDue(Strand& strand, Scheduler::Pass pass) {
  const Wait::Kind kind = strand.wait.kind;
  if (kind == Wait::Kind::PhysicsStep) return pass == Scheduler::Pass::PhysicsStep;
  if (kind == Wait::Kind::EndOfFrame) return pass == Scheduler::Pass::EndOfFrame;
  // A wait begun in this frame is not due before another one, so even Seconds(0) lasts until the
  // next frame.
  if (pass != Scheduler::Pass::Frame || strand.waitingSinceFrame == Time::FrameNumber()) return false;
  if (kind == Wait::Kind::Condition) return strand.wait.condition();
  strand.secondsLeft -= kind == Wait::Kind::Seconds ? Time::Delta() : Time::UnscaledDelta();
  return strand.secondsLeft <= kRounding;
}

}  // namespace

void Wait::await_suspend(Routine::Handle waiter) {
  Strand& strand = *waiter.promise().strand;
  strand.innermost = waiter;
  strand.secondsLeft = seconds;
  strand.waitingSinceFrame = Time::FrameNumber();
  strand.wait = std::move(*this);
}

void Scheduler::StartRoutine(Component& owner, std::string_view name, Routine routine) {
  if (!owner.Owner().IsLive()) return;
  const Routine::Handle handle = routine.handle_;
  Strand& strand =
      *PerRun<Strands>().emplace_back(new Strand{std::move(routine), owner, std::string(name), handle});
  // The first step may reach a wait, which finds its strand through the promise.
  handle.promise().strand = &strand;
  owner.hasRoutines_ = true;
  Guarded([&] { Resume(strand); });
}

void Scheduler::StopRoutines(Component& owner, std::optional<std::string_view> name) {
  if (!owner.hasRoutines_) return;
  for (const auto& strand : PerRun<Strands>()) {
    if (strand->owner.Get() == &owner && (!name || strand->name == *name)) strand->over = true;
  }
  if (!name) owner.hasRoutines_ = false;
}

void Scheduler::ResumeRoutines(Pass pass) {
  Strands& strands = PerRun<Strands>();
  // A resumed routine may start others and so grow the vector. The index survives that, and the
  // strands stay put behind their pointers. The count is fixed beforehand, since new ones have
  // already had their first step.
  for (size_t i = 0, count = strands.size(); i < count; ++i) {
    Strand& strand = *strands[i];
    if (strand.over) continue;
    bool failed = true;
    Guarded([&] {
      if (IsDue(strand, pass) && !strand.over) Resume(strand);
      failed = false;
    });
    // A condition that throws leaves `failed` set; without this it would be tested again in the
    // next frame.
    strand.over |= failed;
  }
  std::erase_if(strands, [](const auto& strand) { return strand->over; });
}

void Scheduler::Resume(Strand& strand) {
  strand.innermost.resume();
  if (!strand.routine.handle_.done()) return;
  // Marked first, because await_resume rethrows what the routine threw.
  strand.over = true;
  strand.routine.await_resume();
}

}  // namespace engine
