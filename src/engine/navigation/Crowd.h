#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class NavAgent;
class NavMesh;

/// The running agents, and how they keep out of each other's way. They only ever sidestep and slow down for
/// one another, and squeeze through where they must, so that no crowd can jam.
class Crowd {
 public:
  /// An agent as it stood at the start of the frame, seen from above.
  struct Member {
    Vec2 position;
    float radius;
    Vec2 velocity;
    Vec2 goal;
    /// It stands at its goal, or behind others who do.
    bool settled;
    const NavAgent* agent;
  };

  struct Advice {
    /// To be added to the agent's heading, a unit vector.
    Vec2 swerve;
    /// It has come up against one who has settled at the same goal.
    bool wait = false;
  };

  static Crowd& Current();

  void Join(NavAgent& agent) { agents_.push_back(&agent); }
  void Leave(NavAgent& agent) { std::erase(agents_, &agent); }
  const std::shared_ptr<const NavMesh>& Ground() const { return ground_; }
  void SetGround(std::shared_ptr<const NavMesh> ground) { ground_ = std::move(ground); }

  void Advance(float seconds);
  /// For an agent that wants to walk along `heading` at `speed`.
  Advice Advise(const Member& self, Vec2 heading, float speed) const;

 private:
  std::shared_ptr<const NavMesh> ground_;
  std::vector<NavAgent*> agents_;
  /// Ordered by x, so that neighbours are found without looking at everyone.
  std::vector<Member> members_;
  float largestRadius_ = 0;
};

}  // namespace engine
