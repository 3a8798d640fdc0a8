/*
 * Steers an object along its route while making way for others. Crowd's Advance has each agent
 * follow its object, then lets the placed ones walk: choose a wanted velocity, bend the real one
 * towards it, move the route and write the result to the object. placedAt_ tells these moves from
 * those made elsewhere.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/scene/FieldVisitor.h"

namespace engine {
namespace {

constexpr float kArrivalDistance = 0.1f;
/// Less than this is rounding, as when the object gets a new parent.
constexpr float kLeastOutsideMove = 0.01f;
/// Swerving sets in and wears off over about this long, which keeps a crowd from trembling.
constexpr float kSwerveSeconds = 0.15f;
/// Less than this share of its speed is getting nowhere.
constexpr float kLeastHeadway = 0.3f;
// How long courtesy_ takes to fall from 1 to 0; the next is its way back.
constexpr float kPatienceSeconds = 0.5f;
constexpr float kCalmingSeconds = 2;
// Leaning by about a quarter of a degree still counts as upright.
constexpr float kUprightCosine = 0.99999f;

Vec2 Limited(Vec2 v, float most) {
  const float length = glm::length(v);
  return length > most ? v * (most / length) : v;
}

}  // namespace

void NavAgent::Fields(FieldVisitor& field) {
  field("speed", speed);
  field("acceleration", acceleration);
  field("angularSpeed", angularSpeed);
  field("stoppingDistance", stoppingDistance);
  field("radius", radius);
}

void NavAgent::SetDestination(Vec3 point) {
  if (!IsRunning()) return;
  ResetPath();
  // Comes before destination_ is set, so that a new footing does not plan a route that is planned
  // again below.
  FollowObject();
  destination_ = point;
  if (route_.IsPlaced()) route_.Plan(point);
}

void NavAgent::ResetPath() {
  destination_.reset();
  arrived_ = queuing_ = false;
}

bool NavAgent::HasPath() const { return destination_ && route_.IsPlaced(); }

Vec3 NavAgent::Velocity() const { return {velocity_.x, 0, velocity_.y}; }

void NavAgent::Enabled() {
  Crowd::Current().Join(*this);
  FollowObject();
}

void NavAgent::Disabled() {
  Crowd::Current().Leave(*this);
  ResetPath();
  route_.Place(nullptr, {});
  placedAt_.reset();
  courtesy_ = 1;
  velocity_ = swerve_ = Vec2(0);
}

void NavAgent::FollowObject() {
  const Vec3 position = Owner().Position();
  const auto& ground = Crowd::Current().Ground();
  if (placedAt_ && glm::distance(*placedAt_, position) < kLeastOutsideMove && route_.Mesh() == ground) return;
  // Noted even if no ground is found, so the search is not repeated until the object or the ground
  // changes.
  placedAt_ = position;
  arrived_ = false;
  route_.Place(ground, position);
  if (!route_.IsPlaced()) return;
  PlaceObject();
  if (destination_) route_.Plan(*destination_);
}

void NavAgent::PlaceObject() {
  Owner().SetPosition(route_.Position());
  placedAt_ = Owner().Position();
}

Crowd::Member NavAgent::Presence() const {
  return {Flat(route_.Position()), radius, velocity_, Flat(route_.End()), arrived_ || queuing_, this};
}

void NavAgent::Walk(float seconds, const Crowd& crowd) {
  queuing_ = false;
  const Vec2 wanted = destination_ && speed > 0 ? WantedVelocity(seconds, crowd) : Vec2(0);
  // At 600 and a frame of 0.02 s the velocity changes by at most 12, so a start to 20 takes two
  // frames. The outer limit applies a lowered speed at once.
  velocity_ = Limited(velocity_ + Limited(wanted - velocity_, acceleration * seconds), std::max(speed, 0.f));
  if (velocity_ != Vec2(0)) {
    const Vec3 from = route_.Position();
    route_.Move(velocity_ * seconds);
    // Judges the distance really covered, which may be less than the velocity asked for.
    Reconsider(seconds, Flat(route_.Position() - from));
    PlaceObject();
  }
  Turn(seconds);
}

Vec2 NavAgent::WantedVelocity(float seconds, const Crowd& crowd) {
  const Vec3 position = route_.Position(), waypoint = route_.Waypoint();
  const float left = glm::length(Flat(route_.End() - position)) - stoppingDistance;
  const float toWaypoint = glm::length(Flat(waypoint - position));
  if (left <= kArrivalDistance || toWaypoint == 0) {
    ResetPath();
    arrived_ = true;
    // Clears the velocity itself, so the halt skips the limit on acceleration.
    return velocity_ = swerve_ = Vec2(0);
  }
  heading_ = Flat(waypoint - position) / toWaypoint;
  const Crowd::Advice advice = crowd.Advise(Presence(), heading_, speed);
  swerve_ = Lerp(swerve_, advice.swerve * courtesy_, Clamp01(seconds / kSwerveSeconds));
  queuing_ = advice.wait;
  if (queuing_) return Vec2(0);
  // The root slows it in time to stop, and the last term prevents overshooting within a frame.
  // With speed 20, acceleration 600, 0.15 left and 0.02 s, these give 20, 9.5 and 7.5, so it goes
  // at 7.5.
  const float pace = std::min({speed, std::sqrt(acceleration * left), left / seconds});
  // Limited to 1, so swerving changes the direction or slows it, but never adds speed.
  return Limited(heading_ + swerve_, 1) * pace;
}

void NavAgent::Reconsider(float seconds, Vec2 moved) {
  // At speed 20 and 0.02 s, less than 0.12 of the possible 0.4 along the heading counts as
  // hindered.
  const bool hindered = glm::dot(moved, heading_) < kLeastHeadway * speed * seconds;
  courtesy_ = Clamp01(courtesy_ + seconds / (hindered ? -kPatienceSeconds : kCalmingSeconds));
}

void NavAgent::Turn(float seconds) {
  const Quat rotation = Owner().Rotation();
  const bool walking = velocity_ != Vec2(0);
  // One that stands but leans goes on, to be set upright with its yaw kept.
  if (!walking && (rotation * kUp).y > kUprightCosine) return;
  // Read from its right hand, because an object that lies on its back has no forward on the ground.
  const Vec3 right = rotation * kRight;
  float yaw = glm::degrees(std::atan2(-right.z, right.x));
  if (walking) {
    const float most = std::max(angularSpeed, 0.f) * seconds;
    // The y of velocity_ is the world's z, so walking along z is yaw 0 and along x is 90.
    yaw += glm::clamp(AngleBetween(yaw, glm::degrees(std::atan2(velocity_.x, velocity_.y))), -most, most);
  }
  Owner().SetRotation(AroundAxis(kUp, yaw));
}

}  // namespace engine
