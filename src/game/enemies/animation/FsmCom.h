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
  /// Stops every clip, and starts the default one.
  void OnPause();
  void OnResume();

  AnimatorType GetCurStatus() const { return M_FsmMananger.ThisAnimatorType; }
  /// Null for a key without a state.
  FsmBase* GetFsmBase(AnimatorType key) const { return M_FsmMananger.StateOf(key); }
  bool IsLoadAni(AnimatorType key) const { return GetFsmBase(key) != nullptr; }
  bool GetIsOwnAni(AnimatorType key) const { return IsLoadAni(key); }
  /// The clip's length; half a second for one that is missing or empty.
  float GetAniTime(std::string_view name) const;

  FsmMananger M_FsmMananger;

 private:
  ZombiesBasic& zombie;
};

}  // namespace game
