/*
 * Steers one crow by adding up forces and integrating them. At a fixed interval CalcForce sums
 * separation, flocking, the pull back to the starting velocity and the steering towards the target
 * into sumForce; Frame applies that stored sum until the next one replaces it. The physics queries
 * for neighbours thus run per interval, not per frame. targetTranform has to be set, and m must
 * not be zero.
 */
#include "game/enemies/CrowAI.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/FieldVisitor.h"

namespace game {
namespace {

using engine::Object;
using engine::Ref;
using engine::Vec3;

constexpr float kHeadingPull = 0.1f;
constexpr float kLeastDrift = 10;
constexpr float kMostDrift = 30;

}  // namespace

void CrowAI::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, targetTranform, speed, animRandom, velocity, m, separationWeight, separationDistance,
               alignmentWeight, alignmentDistance, conhesionWeight, chechInterval);
}

void CrowAI::Started() {
  // Kept before Frame changes the velocity, since CalcForce pulls back to this value.
  startVector3 = velocity;
  Repeat(0, chechInterval, [this] { CalcForce(); });
  Run(TakeWing());
}

engine::Routine CrowAI::TakeWing() {
  co_await engine::Seconds(engine::Random::Range(0.f, animRandom));
  Owner().GetBelow<engine::ClipPlayer>()->PlayDefault();
  Owner().SetLocalPosition({});
}

void CrowAI::Frame() {
  const float seconds = engine::Time::Delta();
  velocity += sumForce / m * seconds;
  // The frame time is the share of the turn made: at 0.02 s, 2% of what is left. Facing therefore
  // trails the velocity, which alone decides the movement.
  Owner().SetRotation(engine::Blend(Owner().Rotation(), engine::LookRotation(velocity), seconds));
  Owner().SetPosition(Owner().Position() + velocity * seconds);
}

void CrowAI::CalcForce() {
  const Vec3 steering =
      engine::Normalized(targetTranform->Position() - Owner().Position()) - Owner().Forward();
  sumForce = Separation() + Flocking() + (startVector3 - velocity) * kHeadingPull + steering * speed;
}

Vec3 CrowAI::Separation() const {
  Vec3 force{};
  for (const Ref<Object>& neighbour : Neighbours(separationDistance)) {
    const Vec3 away = Owner().Position() - neighbour->Position();
    // Two crows can be on the very same spot, since each jumps to its parent's origin.
    if (away != Vec3(0)) force += engine::Normalized(away) / glm::length(away);
  }
  return force * separationWeight;
}

Vec3 CrowAI::Flocking() const {
  const std::vector<Ref<Object>> flock = Neighbours(alignmentDistance);
  // Without neighbours the zero averages would pull the crow towards the world's origin and
  // against its own heading.
  if (flock.empty()) return {};
  Vec3 heading{}, centre{};
  for (const Ref<Object>& neighbour : flock) {
    heading += neighbour->Forward() / static_cast<float>(flock.size());
    centre += neighbour->Position() / static_cast<float>(flock.size());
  }
  return (heading - Owner().Forward()) * alignmentWeight + (centre - Owner().Position()) * conhesionWeight +
         engine::kRight * engine::Random::Range(kLeastDrift, kMostDrift);
}

std::vector<Ref<Object>> CrowAI::Neighbours(float radius) const {
  std::vector<Ref<Object>> neighbours;
  for (const auto& collider : engine::Physics::Overlap(Owner().Position(), radius)) {
    if (&collider->Owner() != &Owner()) neighbours.push_back(collider->Owner());
  }
  return neighbours;
}

}  // namespace game
