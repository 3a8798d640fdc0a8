#include "engine/navigation/Crowd.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/navigation/NavAgent.h"

namespace engine {
namespace {

/// Others are noticed within this many times the two radii.
constexpr float kSight = 2.5f;
constexpr float kSidestep = 2.5f;
constexpr float kPush = 4;
/// The most of its headway that others can take from an agent.
constexpr float kMostHindrance = 0.7f;
constexpr float kMostSwerve = 1.5f;

float XOf(const Crowd::Member& member) { return member.position.x; }

}  // namespace

Crowd& Crowd::Current() { return PerRun<Crowd>(); }

void Crowd::Advance(float seconds) {
  members_.clear();
  largestRadius_ = 0;
  for (NavAgent* agent : agents_) {
    agent->FollowObject();
    if (!agent->route_.IsPlaced()) continue;
    members_.push_back(agent->Presence());
    largestRadius_ = std::max(largestRadius_, agent->radius);
  }
  if (seconds == 0) return;
  std::ranges::sort(members_, {}, XOf);
  for (NavAgent* agent : agents_) {
    if (agent->route_.IsPlaced()) agent->Walk(seconds, *this);
  }
}

Crowd::Advice Crowd::Advise(const Member& self, Vec2 heading, float speed) const {
  const Vec2 right(heading.y, -heading.x);
  const float toGoal = glm::distance(self.position, self.goal);
  const float range = (self.radius + largestRadius_) * kSight;
  float sideways = 0, forwards = 0;
  // Of two who stand on one spot, the first in the list goes left and the second right.
  float tieSide = 1;
  for (auto other = std::ranges::lower_bound(members_, self.position.x - range, {}, XOf);
       other != members_.end() && other->position.x <= self.position.x + range; ++other) {
    const Vec2 offset = other->position - self.position;
    const float room = self.radius + other->radius, sight = room * kSight;
    if (glm::dot(offset, offset) >= sight * sight) continue;
    if (other->agent == self.agent) {
      tieSide = -1;
      continue;
    }
    const float distance = glm::length(offset), ahead = glm::dot(offset, heading),
                beside = glm::dot(offset, right);
    if (other->settled && glm::distance(other->goal, self.goal) < other->radius &&
        glm::distance(other->position, self.goal) < toGoal) {
      if (distance <= room) return {.wait = true};
      continue;
    }
    if (distance < room) {
      const float push = kPush * (1 - distance / room);
      sideways += push * (distance > 0 ? -beside / distance : tieSide);
      forwards -= push * (distance > 0 ? ahead / distance : 0);
    }
    if (ahead > 0 && ahead < toGoal && std::abs(beside) < room) {
      const float closing = Clamp01(1 - glm::dot(other->velocity, heading) / speed);
      const float urgency = kSidestep * closing * (1 - std::abs(beside) / room) * (1 - distance / sight);
      sideways += beside > 0 ? -urgency : urgency;
    }
  }
  // On its last steps it goes straight, or it would circle a goal that others stand close to.
  const float leeway = toGoal < 2 * self.radius ? toGoal / (2 * self.radius) : 1;
  return {leeway * (right * glm::clamp(sideways, -kMostSwerve, kMostSwerve) +
                    heading * glm::clamp(forwards, -kMostHindrance, 0.f))};
}

}  // namespace engine
