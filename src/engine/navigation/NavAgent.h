#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/Route.h"
#include "engine/scene/Component.h"

namespace engine {

/// Walks its object over the NavSurface, upright and facing the way it goes, round other running agents.
/// Enabling it, or moving the object, puts it on the nearest walkable point; disabling it forgets the
/// destination. Far from any such point it stays where it is. Public members are template fields, in world
/// units, and may be changed at any time.
class NavAgent final : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  /// Does nothing while the agent is not running.
  void SetDestination(Vec3 point);
  void ResetPath();
  bool HasPath() const;
  Vec3 Velocity() const;

  /// At 0 it stands, and is not pushed.
  float speed = 20;
  float acceleration = 600;
  /// Degrees a second.
  float angularSpeed = 120;
  float stoppingDistance = 0;
  float radius = 7;

 private:
  friend class Crowd;

  void Enabled() override;
  void Disabled() override;

  /// Finds its footing anew if something else has moved the object, or the ground has changed.
  void FollowObject();
  void PlaceObject();
  /// How the others see it.
  Crowd::Member Presence() const;
  void Walk(float seconds, const Crowd& crowd);
  /// Comes to a halt at its destination, or behind others who stand there.
  Vec2 WantedVelocity(float seconds, const Crowd& crowd);
  /// An agent that gets nowhere stops giving way, or two could sidestep each other round a corner for ever.
  void Reconsider(float seconds, Vec2 moved);
  void Turn(float seconds);

  Route route_;
  std::optional<Vec3> destination_;
  /// Where it last left the object.
  std::optional<Vec3> placedAt_;
  /// On the ground: x and z.
  Vec2 velocity_;
  Vec2 heading_;
  Vec2 swerve_;
  /// How much it heeds others, from 0 to 1.
  float courtesy_ = 1;
  bool arrived_ = false;
  bool queuing_ = false;
};

}  // namespace engine
