#pragma once

#include <string_view>

#include "game/data/AnimatorType.h"

namespace game {

/// The arms that an enemy has lost.
struct AttackState {
  void SetIsDie(AnimatorType animatorType, bool isDie);
  /// Whether the arm of that blow is lost; for "None", all three. True for any other text.
  bool GetAttackAniaState(std::string_view animatorType) const;

  bool AttackR = false;
  bool AttackL = false;
  bool AttackM = false;
};

}  // namespace game
