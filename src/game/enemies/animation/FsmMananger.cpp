/*
 * Runs one animation state at a time out of a table indexed by key. The clip bank fills the table
 * through AddFsm, ChaneStatus swaps the current state, and Update ticks it unless IsMiuns is set.
 * The key None stands for no current state.
 */
#include "game/enemies/animation/FsmMananger.h"

#include "game/enemies/animation/AniBank.h"

namespace game {

using enum AnimatorType;

void FsmMananger::LoadIdelState() { zombie.aniBank->AddAnimatorType(*this); }

void FsmMananger::AddFsm(std::unique_ptr<FsmBase> fsmBase, AnimatorType animatorType) {
  if (Slot(animatorType)) return;
  fsmBase->Aniinfo = zombie.m_Animator->Find(ClipName(animatorType));
  fsmBase->aniSpeed = GetAniSpeed(animatorType);
  Slot(animatorType) = std::move(fsmBase);
}

float FsmMananger::GetAniSpeed(AnimatorType key) const {
  const ZombiesData& row = zombie.heroesData;
  switch (key) {
    case Jitui_1: return 2;
    case Get_Hit_R_1: return row.Get_Hit_RP;
    case Get_hit_1: return row.Get_hitP;
    case Get_Hit_L_1: return row.Get_Hit_LP;
    case Jump_1: return row.JumpP;
    case Death_Shooting_1: return row.Death_ShootingP;
    case Death_From_Stroke_1: return row.Death_From_StrokeP;
    case Attack_M: return row.Attack1P;
    case Attack_R: return row.Attack2P;
    case Attack:
    case Attack_L: return row.Attack3P;
    // Gaits also follow AniScale: a WalkP of 1.5 with a scale of 2 gives 3.
    case Walk_1: return row.WalkP * zombie.AniScale;
    case Run_1: return row.RunP * zombie.AniScale;
    case Daigongjizhuangtai: return row.ShoutP;
    case Idle_1: return row.IdleP;
    default: return 1;
  }
}

void FsmMananger::ChaneStatus(AnimatorType animatorType) {
  FsmBase* next = StateOf(animatorType);
  // Death_From_Stroke_1 is final: no request replaces it, not even its own, until AniOut has run.
  if (!next || ThisAnimatorType == Death_From_Stroke_1) return;
  // Repeating the current key skips the exit, so the start guard stays set when OnStart runs
  // again.
  if (ThisAnimatorType != animatorType) AniOut();
  next->OnStart();
  next->SetPlaySpeed(IsMiuns);
  ThisAnimatorType = animatorType;
}

void FsmMananger::Update() {
  if (Current() && !IsMiuns) Current()->OnUpdate();
}

void FsmMananger::AniOut() {
  if (Current()) Current()->OnExit();
  ThisAnimatorType = None;
}

void FsmMananger::SetMinusSpeed(bool trueOrFalse) {
  FsmBase* state = Current();
  // Without a current state a freeze is not recorded, and IsMiuns ends up false.
  IsMiuns = state && trueOrFalse;
  if (IsMiuns) {
    state->SetAniMinus();
  } else if (state) {
    state->SetdefaultSpeed();
  }
}

}  // namespace game
