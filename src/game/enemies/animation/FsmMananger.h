#pragma once

#include <array>
#include <memory>

#include "game/enemies/animation/FsmBase.h"

namespace game {

/// An enemy's animation states by key, and which of them is current.
class FsmMananger {
 public:
  explicit FsmMananger(ZombiesBasic& zombie) : zombie(zombie) {}

  /// Has the enemy's clip bank register every state.
  void LoadIdelState();
  /// The first registration of a key wins.
  void AddFsm(std::unique_ptr<FsmBase> fsmBase, AnimatorType animatorType);
  void RemoveAni(AnimatorType animatorType) { Slot(animatorType).reset(); }
  FsmBase* StateOf(AnimatorType key) const { return m_FsmBase.at(static_cast<size_t>(key)).get(); }

  /// Does nothing for a key without a state.
  void ChaneStatus(AnimatorType animatorType);
  void Update();
  /// Leaves the current state.
  void AniOut();
  void SetMinusSpeed(bool trueOrFalse);

  AnimatorType ThisAnimatorType = AnimatorType::None;
  /// Frozen by a slow: no state is ticked.
  bool IsMiuns = false;

 private:
  std::unique_ptr<FsmBase>& Slot(AnimatorType key) { return m_FsmBase.at(static_cast<size_t>(key)); }
  FsmBase* Current() const { return StateOf(ThisAnimatorType); }
  float GetAniSpeed(AnimatorType key) const;

  ZombiesBasic& zombie;
  std::array<std::unique_ptr<FsmBase>, static_cast<size_t>(AnimatorType::None) + 1> m_FsmBase;
};

}  // namespace game
