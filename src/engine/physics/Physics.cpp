/*
 * Answers ray and ball queries against the current Space and runs the physics step. A step first
 * moves the bodies, using the contacts of the step before, then renews the contacts around the
 * triggers and the colliders of bodies that are not kinematic. The hooks go out last, when all
 * bodies have moved.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Errors.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Contacts.h"

namespace engine {
namespace {

// Measures from the ball's centre to the closest point of the ray's stretch; a ball that is merely
// grazed does not count.
bool Crosses(const Ball& ball, Vec3 origin, Vec3 direction, float length) {
  const Vec3 offset = ball.center - origin;
  const Vec3 miss = offset - direction * glm::clamp(glm::dot(offset, direction), 0.f, length);
  return glm::dot(miss, miss) < ball.radius * ball.radius;
}

bool IsRunning(const Ref<Collider>& collider) { return collider && collider->IsRunning(); }

}  // namespace

std::optional<RayHit> Physics::Cast(const Ray& ray, LayerMask layers, float length) {
  const Vec3 direction = Normalized(ray.direction);
  std::optional<RayHit> nearest;
  if (direction == Vec3(0)) return nearest;
  Space::Current().ForEach(layers, [&](const Space::Entry& entry) {
    if (entry.IsTrigger() || !Crosses(entry.Bounds(), ray.origin, direction, length)) return;
    if (const auto hit = entry.Geometry().Cast(entry.World(), ray.origin, direction, length)) {
      // A hit shortens the ray for the entries that follow, so a later hit has to be at least as
      // near.
      length = hit->distance;
      nearest = {entry.Source(), ray.origin + direction * length, hit->normal, length};
    }
  });
  return nearest;
}

std::vector<Ref<Collider>> Physics::Overlap(Vec3 center, float radius, LayerMask layers) {
  const Ball ball{center, radius};
  std::vector<Ref<Collider>> found;
  Space::Current().ForEach(layers, [&](const Space::Entry& entry) {
    if (!entry.IsNear(ball)) return;
    // A bounding ball of radius 1 with its centre 3 away lies within a search radius of 5, since 3
    // + 1 <= 5, and needs no exact test.
    const bool whollyInside = glm::distance(entry.Bounds().center, center) + entry.Bounds().radius <= radius;
    if (whollyInside || entry.Geometry().Touches(entry.World(), ball)) found.push_back(entry.Source());
  });
  return found;
}

void Physics::Step() {
  Contacts& contacts = PerRun<Contacts>();
  std::vector<const Space::Entry*> seekers = Space::Current().Triggers();
  for (Body* body : Body::Running()) {
    body->Step(Time::kPhysicsStep, contacts);
    if (body->kinematic) continue;
    for (const Space::Entry* entry : Space::Current().On(body->Owner())) seekers.push_back(entry);
  }

  for (const Contacts::Touch& touch : contacts.Renew(seekers)) {
    const auto sendToBoth = [&](auto hook) {
      // An earlier hook may have stopped or removed either collider, so both are checked anew for
      // every touch and kind of hook.
      if (!IsRunning(touch.first) || !IsRunning(touch.second)) return;
      Send(touch.first, touch.second, hook);
      Send(touch.second, touch.first, hook);
    };
    if (touch.fresh) sendToBoth(touch.trigger ? &Component::TriggerEntered : &Component::ContactEntered);
    if (touch.trigger) sendToBoth(&Component::TriggerStayed);
  }
}

// Reaches the running components of the whole object, not just the collider. The reference is
// tested in each round, because a hook may destroy its target.
void Physics::Send(const Ref<Collider>& to, const Ref<Collider>& other,
                   void (Component::*hook)(const Contact&)) {
  // By index, because a hook may add components.
  for (size_t i = 0; to && i < to->Owner().Components().size(); ++i) {
    Component& component = *to->Owner().Components()[i];
    if (component.IsRunning()) Guarded([&] { (component.*hook)({other}); });
  }
}

}  // namespace engine
