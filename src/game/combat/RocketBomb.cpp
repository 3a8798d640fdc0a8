/*
 * Hurts nearby enemies, then plays the given particles, which Blast reads from `BoomParticle`.
 */
#include "game/combat/RocketBomb.h"

namespace game {

void RocketBomb::Boom(const engine::Ref<engine::ParticleSystem>& particle, float dd) {
  BoomParticle = particle;
  SetHit(dd, kBlastRadius);
  Blast(DBMusic::Grenade_Explosion);
  engine::Hide(this);
}

}  // namespace game
