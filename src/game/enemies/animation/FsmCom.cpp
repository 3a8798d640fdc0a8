#include "game/enemies/animation/FsmCom.h"

#include "game/enemies/animation/AniBank.h"

namespace game {

void FsmCom::OnExit() {
  if (zombie.m_ZombieState == ZombieState::Attack) return;
  zombie.m_NavMeshAgent->speed = 0;
  if (GetCurStatus() != AnimatorType::Attack) M_FsmMananger.AniOut();
  zombie.IsLock = false;
}

void FsmCom::OnStop() { zombie.m_Animator->Play(ClipName(zombie.aniBank->idel)); }

}  // namespace game
