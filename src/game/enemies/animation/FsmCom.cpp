/*
 * Turns halts, pauses and length queries for an enemy into calls on its animator, agent and
 * FsmMananger.
 */
#include "game/enemies/animation/FsmCom.h"

#include "game/enemies/animation/AniBank.h"

namespace game {

void FsmCom::OnExit() {
  if (zombie.m_ZombieState == ZombieState::Attack) return;
  zombie.m_NavMeshAgent->speed = 0;
  // Outside ZombieState::Attack the animation key can still be Attack; that state then stays
  // current while the agent halts.
  if (GetCurStatus() != AnimatorType::Attack) M_FsmMananger.AniOut();
  zombie.IsLock = false;
}

void FsmCom::OnStop() { zombie.m_Animator->Play(ClipName(zombie.aniBank->idel)); }

void FsmCom::OnPause() { zombie.m_Animator->Stop(); }

void FsmCom::OnResume() { zombie.m_Animator->PlayDefault(); }

float FsmCom::GetAniTime(std::string_view name) const {
  constexpr float kStandInSeconds = 0.5f;
  const engine::ClipState* clip = zombie.m_Animator->Find(name);
  return clip && clip->Length() > 0 ? clip->Length() : kStandInSeconds;
}

}  // namespace game
