#pragma once

#include "game/enemies/animation/FsmMananger.h"

namespace game {

/// The front of an enemy's animation state machine.
class FsmCom {
 public:
  explicit FsmCom(ZombiesBasic& zombie) : M_FsmMananger(zombie), zombie(zombie) {}

  void CutAniPlay(AnimatorType animatorType) { M_FsmMananger.ChaneStatus(animatorType); }
  void ReUpDate() { M_FsmMananger.Update(); }
  /// Halts the enemy and leaves the current state, unless it is attacking.
  void OnExit();
  /// Snaps to the idle clip; the current state stays.
  void OnStop();
  void OnMnus() { M_FsmMananger.SetMinusSpeed(true); }
  void RecoverMinus() { M_FsmMananger.SetMinusSpeed(false); }
  AnimatorType GetCurStatus() const { return M_FsmMananger.ThisAnimatorType; }

  FsmMananger M_FsmMananger;

 private:
  ZombiesBasic& zombie;
};

}  // namespace game
