/*
 * Keeps, per run, a list of components that await their Started hook and one list for each phase.
 * A component comes in through Enlist, moves on to the phase lists in SendStarts, and leaves a
 * phase list in Send once it is gone, stopped or idle.
 */
#include "engine/scene/Scheduler.h"

#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/PerRun.h"

namespace engine {

struct Scheduler::Lists {
  std::vector<Ref<Component>> unstarted;
  std::vector<Ref<Component>> phases[Component::kPhaseCount];
};

void Scheduler::Enlist(Component& component) {
  Lists& lists = PerRun<Lists>();
  if (!component.started_) return lists.unstarted.push_back(component);
  for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
    // Without `listed_`, a component enlisted again would get the hook twice in a round.
    if (component.idle_[phase] || component.listed_[phase]) continue;
    component.listed_[phase] = true;
    lists.phases[phase].push_back(component);
  }
}

void Scheduler::SendPhysicsStep() { Send(Component::kPhysicsStep, &Component::PhysicsStep); }
void Scheduler::SendFrame() { Send(Component::kFrame, &Component::Frame); }
void Scheduler::SendAnimate() { Send(Component::kAnimate, &Component::Animate); }
void Scheduler::SendLateFrame() { Send(Component::kLateFrame, &Component::LateFrame); }

void Scheduler::SendStarts() {
  std::vector<Ref<Component>>& unstarted = PerRun<Lists>().unstarted;
  // By index, since a hook may add to the list.
  for (size_t i = 0; i < unstarted.size(); ++i) {
    Component* component = unstarted[i].Get();
    if (!component || !component->running_ || component->started_) continue;
    // Marked and enlisted before the hook runs, so a Started that throws is not sent again and the
    // component still gets its phases.
    component->started_ = true;
    Enlist(*component);
    Guarded([&] { component->Started(); });
  }
  unstarted.clear();
}

void Scheduler::Send(Component::Phase phase, void (Component::*hook)()) {
  SendStarts();
  std::vector<Ref<Component>>& list = PerRun<Lists>().phases[phase];
  // The count is fixed beforehand: what a hook adds waits for the next round. Entries are dropped
  // only afterwards, as erasing here would shift the indices.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].Get();
    if (component && component->running_) Guarded([&] { (component->*hook)(); });
  }
  std::erase_if(list, [phase](const Ref<Component>& entry) {
    if (!entry) return true;
    entry->listed_[phase] = entry->running_ && !entry->idle_[phase];
    return !entry->listed_[phase];
  });
}

}  // namespace engine
