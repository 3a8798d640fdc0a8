#include "game/combat/BigGunController.h"

#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "game/combat/Effects.h"

namespace game {
namespace {

constexpr float kLeastPitch = -116, kMostPitch = -70;
constexpr float kShortestRest = 4, kLongestRest = 7;

}  // namespace

engine::Routine BigGunController::waitToShot() {
  const engine::Ref<engine::ParticleSystem> Particle = Owner().Get<engine::ParticleSystem>();
  // Read once: past the vertical, the same rotation reads back with another yaw and roll.
  const engine::Vec3 rest = Owner().LocalEuler();
  for (;;) {
    Owner().SetLocalEuler({engine::Random::Range(kLeastPitch, kMostPitch), rest.y, rest.z});
    Particle->Play();
    PlayOwnSound(Owner());
    co_await engine::Seconds(engine::Random::Range(kShortestRest, kLongestRest));
  }
}

}  // namespace game
