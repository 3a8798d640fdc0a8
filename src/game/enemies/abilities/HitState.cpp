/*
 * Plays an enemy's reaction to a hit, one at a time. While the state is Active, Tick carries on
 * the current reaction; otherwise it starts one from the enemy's hitTag. A reaction is a clip
 * timed by its length or a dash that runs as an ability of its own, and End then lets the enemy's
 * former activity start again.
 */
#include "game/enemies/abilities/HitState.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/Tag.h"
#include "game/enemies/ReadWave.h"
#include "game/enemies/abilities/SpecialZombiesBasicMananger.h"
#include "game/enemies/animation/AniBank.h"
#include "game/enemies/animation/FsmCom.h"

namespace game {

void HitState::Tick() {
  if (zombiesSpecialStaet == State::Active) {
    OnUpdate();
  } else {
    StateMananger(zombie.hitTag);
  }
}

void HitState::StateMananger(const std::string& tag) {
  if (tag == Tag::Weapon) return OnExit();
  SpecialZombiesBasicMananger& abilities = *zombie.specialZombiesBasic;
  // An unused shield goes before every other reaction except that to a weapon hit. The state is
  // not set to Active here, so there is nothing for OnUpdate to carry on.
  if (zombie.heroesData.Special == SpecialEnemy::Invincible && abilities.IsUnused(SpecialEnemy::Invincible)) {
    abilities.TriggleEvent(SpecialEnemy::Invincible);
    return;
  }
  // The enemy stands still while it reacts; SetNavSpeed restores the speed afterwards.
  zombie.m_NavMeshAgent->speed = 0;
  if (!WalkCutRun && zombie.m_ZombieState == ZombieState::Walk) return Dash();
  const AnimatorType clip = ChooseClip(tag);
  // With nothing to show for it the hit is forgotten, or the enemy would stand until it was shot elsewhere.
  if (clip == AnimatorType::None) return OnExit();
  Flinch(clip);
}

// Attacking or waiting enemies, bosses and special ones react by the part that was hit. Runners
// stumble to a random side, and walkers prefer the bank's jitui clip. Other states give None.
AnimatorType HitState::ChooseClip(const std::string& tag) const {
  const bool isStanding =
      zombie.currentState == ZombieState::Attack || zombie.currentState == ZombieState::Shout;
  if (isStanding || zombie.IsBoss() || zombie.IsSpecialZombies) return CommonHitState(tag);
  if (zombie.m_ZombieState == ZombieState::Run) {
    const AnimatorType stumble =
        engine::Random::Index(2) ? AniBank::Run_Get_Hit_L_1 : AniBank::Run_Get_Hit_R_1;
    return zombie.HasClip(stumble) ? stumble : AniBank::attackhitM;
  }
  if (zombie.m_ZombieState != ZombieState::Walk) return AnimatorType::None;
  return ClipOr(zombie.aniBank->jitui, CommonHitState(tag));
}

AnimatorType HitState::CommonHitState(const std::string& tag) {
  if (tag == Tag::left || tag == Tag::ArmL) return AniBank::attackhitL;
  if (tag == Tag::right || tag == Tag::ArmR) return AniBank::attackhitR;
  return tag == Tag::middle || tag == Tag::Head ? AniBank::attackhitM : AnimatorType::None;
}

void HitState::Dash() {
  // Set before the draw, so a walker that does not dash now will flinch at its next hit instead of
  // drawing again.
  WalkCutRun = true;
  zombiesSpecialStaet = State::Active;
  // With a RunRatio of 4, a draw of 5 means no dash and a draw of 4 means one. Without a dash
  // there is no clip either, so the next OnUpdate goes straight to End.
  if (ReadWave::_readWave->GetSetWaveDataStage().RunRatio < engine::Random::Between(0, 10)) return;
  zombie.FsmCom->OnStop();
  specialBasicHelp = zombie.specialZombiesBasic->TriggleEvent(SpecialEnemy::Dash);
}

void HitState::Flinch(AnimatorType clip) {
  zombiesSpecialStaet = State::Active;
  hitAni = clip;
  RunDelayTime = zombie.ClipLength(clip);
  startTime = engine::Time::Now();
  zombie.FsmCom->OnStop();
  zombie.CrossFade(clip, 0);
  zombie.FsmCom->OnExit();
}

void HitState::OnUpdate() {
  // The dash sets its own end; until then the clip timer is not looked at.
  if (specialBasicHelp && specialBasicHelp->zombiesSpecialStaet == State::Active) return;
  if (hitAni == AnimatorType::None || engine::Time::Now() - startTime >= RunDelayTime) return End();
  zombie.FsmCom->OnExit();
  zombie.m_Animator->Queue(ClipName(zombie.aniBank->idel));
}

void HitState::End() {
  // This has to read currentState before the next line overwrites it.
  if (hitAni == AnimatorType::Jitui_1) zombie.m_ZombieState = zombie.currentState;
  // One differs from the wanted state, so AniCut starts that state again. An attack is left as it
  // is, because its lock is still held.
  if (zombie.currentState != ZombieState::Attack) zombie.currentState = ZombieState::One;
  OnExit();
}

void HitState::OnExit() {
  zombiesSpecialStaet = State::One;
  zombie.M_hit = ZombieState::One;
  hitAni = AnimatorType::None;
  specialBasicHelp = nullptr;
}

}  // namespace game
