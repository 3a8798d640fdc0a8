/*
 * Sets off hand grenades and launcher rounds with different damage and reach. Just the `Boom` with
 * a damage other than 0 lights the two-second fuse.
 */
#include "game/combat/Grenade.h"

namespace game {
namespace {

constexpr float kFuseSeconds = 2;
constexpr float kRoundRadius = 40;

}  // namespace

void Grenade::Boom(const engine::Ref<engine::ParticleSystem>& particle, float d) {
  Throwable::Boom(particle);
  damage = d;
  if (d != 0) Restart("fuse", BurnFuse());
}

engine::Routine Grenade::BurnFuse() {
  co_await engine::Seconds(kFuseSeconds);
  Detonate();
}

void Grenade::GoOff() {
  // The object's name, not the fuse, decides which kind this is. A round launched with a damage of
  // 30 hits for 60.
  if (Owner().Name().find("LiuDan") != std::string::npos) {
    SetHit(2 * damage, kRoundRadius);
  } else {
    SetHit(Strength(SkillType::Grenade).damage, kBlastRadius);
  }
  Blast(DBMusic::Grenade_Explosion);
  engine::Hide(this);
}

}  // namespace game
