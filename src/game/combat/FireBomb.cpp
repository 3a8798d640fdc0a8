/*
 * Keeps a fire burning where the bomb lies: `GoOff` takes the strength and starts the routine that
 * hits the surroundings at intervals, then flares the flame up from nothing.
 */
#include "game/combat/FireBomb.h"

#include "engine/tween/Tweens.h"
#include "game/combat/Effects.h"

namespace game {
namespace {

constexpr float kFlameScale = 70;
constexpr float kFlareSeconds = 0.2f;

}  // namespace

void FireBomb::GoOff() {
  Stick();
  const Strength strength(SkillType::FireBomb);
  Damage = strength.damage;
  Length = strength.length;
  Run(waitToFire(strength.interval));

  BoomParticle->Owner().SetLocalScale(0);
  PlayAt(BoomParticle, Owner().Position());
  tween::Scale(BoomParticle, kFlameScale, kFlareSeconds).Linear();
  Jolt(DBMusic::FlameBomb);
}

engine::Routine FireBomb::waitToFire(float Cd) {
  for (float life = 0, tick = 0; life < Length;) {
    // Time is counted in played frames of 0.02, and a hit drops the overshoot. A `Cd` of 0.05 is
    // thus reached at 0.06, on every third frame.
    life += kCountPerFrame;
    tick += kCountPerFrame;
    co_await NextPlayedFrame();
    if (tick < Cd) continue;
    SetHit(Damage, kBlastRadius);
    tick = 0;
  }
  BoomParticle->Stop();
  engine::Hide(this);
}

}  // namespace game
