/*
 * Gives the animation states their shared clock, start guard and clip speed; FsmMananger::AddFsm
 * supplies Aniinfo and aniSpeed at registration, before ChaneStatus can start the state.
 */
#include "game/enemies/animation/FsmBase.h"

#include "engine/core/Time.h"
#include "game/enemies/animation/FsmCom.h"

namespace game {
namespace {

constexpr float kSlowedSpeed = 0.2f;

}  // namespace

FsmBase::FsmBase(ZombiesBasic& zombie, AnimatorType clip)
    : zombie(zombie), Animation(*zombie.m_Animator), Aniname(clip) {}

void FsmBase::OnExit() {
  satrtTime = 0;
  isActive = false;
}

void FsmBase::SetPlaySpeed(bool trueOrFalse) {
  if (Aniinfo) Aniinfo->speed = trueOrFalse ? aniSpeed * kSlowedSpeed : aniSpeed;
}

void FsmBase::SetAniMinus() {
  Animation.Stop();
  if (Aniinfo) Aniinfo->speed = 0;
}

void FsmBase::SetdefaultSpeed() { SetPlaySpeed(false); }

bool FsmBase::Enter() {
  // Sets the flag and reads its old value in one step, so repeated calls leave the clock alone
  // until OnExit clears the flag.
  if (std::exchange(isActive, true)) return false;
  RestartClock();
  return true;
}

void FsmBase::RestartClock() { satrtTime = engine::Time::Now(); }

float FsmBase::Elapsed() const { return engine::Time::Now() - satrtTime; }

bool FsmBase::IsFrozen() const { return zombie.FsmCom->M_FsmMananger.IsMiuns; }

}  // namespace game
