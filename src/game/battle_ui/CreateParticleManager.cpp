/*
 * Plays a summoning in steps: FlyToTheTarget starts the flight, its end calls SetBoomPorp for the
 * explosion, and waitToBorn then raises NeedBorn and later clears IsOccupy.
 */
#include "game/battle_ui/CreateParticleManager.h"

#include "engine/scene/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "game/combat/CharacterControllerr.h"
#include "game/combat/Effects.h"
#include "game/core/AudioMananger.h"

namespace game {
namespace {

constexpr float kFlightSeconds = 1;
constexpr float kSecondsToBirth = 0.1f;
constexpr float kSettleSeconds = 2;

}  // namespace

void CreateParticleManager::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, Fly_Particle, Boom_Particle, StartPos);
}

void CreateParticleManager::FlyToTheTarget(engine::Vec3 pos) {
  IsOccupy = true;
  PlayAt(Fly_Particle, StartPos->Position());
  tween::Move(Fly_Particle, pos, kFlightSeconds).Easing(engine::Ease::InQuad).OnComplete([this, pos] {
    SetBoomPorp(pos);
  });
  PlaySound(DBMusic::StarFall);
}

void CreateParticleManager::SetBoomPorp(engine::Vec3 pos) {
  PlayAt(Boom_Particle, pos);
  CharacterControllerr::Instance()->BlastShake();
  PlaySound(DBMusic::dabao_a);
  Run(waitToBorn());
}

engine::Routine CreateParticleManager::waitToBorn() {
  co_await engine::Seconds(kSecondsToBirth);
  engine::Hide(Fly_Particle);
  // The enemy may appear 1.1 seconds after the call, yet the manager stays occupied for 2 seconds
  // more. The explosion is still to be hidden then, and a flight begun in between could lose its
  // own to this routine.
  NeedBorn = true;
  co_await engine::Seconds(kSettleSeconds);
  IsOccupy = false;
  engine::Hide(Boom_Particle);
}

}  // namespace game
