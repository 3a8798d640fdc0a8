/*
 * Turns forces, gravity and drag into a velocity and carries the object along it by sweeping its
 * colliders against what lies around. Step updates the velocity, Travel spends the step's time in
 * at most three slides, and Strike bends the velocity along a solid surface and derives the spin
 * from it. Step turns the object by that spin only after the travel, so that it uses the latest
 * strike.
 */
#include "engine/physics/Body.h"

#include "engine/core/PerRun.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {
namespace {

constexpr float kFriction = 0.6f;
constexpr float kLeastMass = 1e-6f;
/// Enough to slide into a corner within one step.
constexpr int kMostSlides = 3;

struct Obstacle {
  Convex::Impact impact;
  bool solid;
  /// The body has not touched it yet.
  bool fresh;
  /// Of the body's own collider that runs into it.
  float radius;
};

// The nearest impact over all colliders of the object. A pair with a trigger is swept only while
// it is not yet in contact, so a trigger ends a step once and is then passed through.
std::optional<Obstacle> FirstObstacle(const Object& object, Vec3 motion, const Contacts& contacts) {
  std::optional<Obstacle> first;
  const Space& space = Space::Current();
  for (const Space::Entry* own : space.On(object)) {
    space.ForEachAround(*own, glm::length(motion), [&](const Space::Entry& other) {
      const bool solid = !own->IsTrigger() && !other.IsTrigger();
      const bool fresh = !contacts.Between(*own, other);
      const auto impact = solid || fresh ? own->Sweep(motion, other) : std::nullopt;
      if (impact && (!first || impact->share < first->impact.share)) {
        first = {*impact, solid, fresh, own->Bounds().radius};
      }
    });
  }
  return first;
}

}  // namespace

void Body::Fields(FieldVisitor& field) {
  field("mass", mass);
  field("drag", drag);
  field("gravity", gravity);
  field("kinematic", kinematic);
  field("freezeRotation", freezeRotation);
}

void Body::AddForce(Vec3 force) { force_ += force; }

Vec3 Body::Velocity() const { return kinematic ? Vec3(0) : velocity_; }

void Body::SetVelocity(Vec3 velocity) { velocity_ = velocity; }

const std::vector<Body*>& Body::Running() { return PerRun<std::vector<Body*>>(); }

void Body::Enabled() { PerRun<std::vector<Body*>>().push_back(this); }

void Body::Disabled() {
  std::erase(PerRun<std::vector<Body*>>(), this);
  velocity_ = force_ = spin_ = Vec3(0);
}

void Body::Step(float seconds, const Contacts& contacts) {
  // The force is taken before the kinematic check, so what was added to a kinematic body is
  // dropped, not saved up.
  const Vec3 acceleration = std::exchange(force_, Vec3(0)) / std::max(mass, kLeastMass) - kUp * gravity;
  if (kinematic) {
    velocity_ = spin_ = Vec3(0);
    return;
  }
  // A drag of 0.5 over 0.02 seconds keeps 0.99 of the speed. The clamp stops a large drag from
  // reversing the motion.
  velocity_ = (velocity_ + acceleration * seconds) * Clamp01(1 - drag * seconds);
  Travel(seconds, contacts);
  if (freezeRotation || spin_ == Vec3(0)) return;
  const Quat turn = AroundAxis(spin_, glm::degrees(glm::length(spin_)) * seconds);
  Owner().SetRotation(glm::normalize(turn * Owner().Rotation()));
}

void Body::Travel(float seconds, const Contacts& contacts) {
  for (int slide = 0; slide < kMostSlides && velocity_ != Vec3(0); ++slide) {
    const Vec3 motion = velocity_ * seconds;
    const std::optional<Obstacle> obstacle = FirstObstacle(Owner(), motion, contacts);
    const float share = obstacle ? obstacle->impact.share : 1;
    Owner().SetPosition(Owner().Position() + motion * share);
    if (obstacle && obstacle->solid) Strike(obstacle->impact.normal, obstacle->radius);
    // The step ends at anything new, even a trigger, so that the hooks find the body where the two met.
    if (!obstacle || obstacle->fresh) return;
    seconds *= 1 - share;
  }
}

void Body::Strike(Vec3 normal, float radius) {
  const float closing = -glm::dot(velocity_, normal);
  const Vec3 along = velocity_ + normal * closing;
  // Closing at 5 while moving along at 4 leaves 4 - 0.6 * 5 = 1; closing at 10 would leave
  // nothing, and the maximum keeps friction from pushing backwards.
  velocity_ = Normalized(along) * std::max(glm::length(along) - kFriction * closing, 0.f);
  spin_ = glm::cross(normal, velocity_) / radius;
}

}  // namespace engine
