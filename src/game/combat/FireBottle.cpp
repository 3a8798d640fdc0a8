/*
 * Turns the first hit on a bottle into a delayed burst: `BeHit` keeps the burst effect in
 * `BoomParticle` and `Burn` plays it once the fire has run.
 */
#include "game/combat/FireBottle.h"

#include "game/combat/Effects.h"
#include "game/core/AudioMananger.h"

namespace game {
namespace {

constexpr float kFireScale = 20;
constexpr float kBurnSeconds = 3;

}  // namespace

using engine::ParticleSystem;
using engine::Ref;

void FireBottle::BeHit(float damage, const Ref<ParticleSystem>& par, const Ref<ParticleSystem>& fire) {
  // The flag is set before anything else, so further hits during the burning cannot start a second
  // `Burn`.
  if (std::exchange(HaveBoom, true)) return;
  BoomParticle = par;
  hp -= damage;
  if (hp <= 0) Run(Burn(fire));
}

engine::Routine FireBottle::Burn(Ref<ParticleSystem> firePar) {
  firePar->Owner().SetLocalScale(kFireScale);
  PlayAt(firePar, Owner().Position());
  PlaySound(DBMusic::Fire);
  co_await engine::Seconds(kBurnSeconds);
  SetHit(Damage, kBlastRadius);
  PlayAt(BoomParticle, Owner().Position());
  PlayAtPlayer(DBMusic::Bottle_Boom);
}

}  // namespace game
