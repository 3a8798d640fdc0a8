/*
 * Records lost arms by attack type and answers queries by the type's name.
 */
#include "game/enemies/AttackState.h"

namespace game {

// Types other than these three change nothing.
void AttackState::SetIsDie(AnimatorType animatorType, bool isDie) {
  if (animatorType == AnimatorType::Attack_M) AttackM = isDie;
  if (animatorType == AnimatorType::Attack_L) AttackL = isDie;
  if (animatorType == AnimatorType::Attack_R) AttackR = isDie;
}

bool AttackState::GetAttackAniaState(std::string_view animatorType) const {
  // Text that names no AnimatorType becomes Attack, which has no case below and so reaches the
  // default, true.
  switch (engine::ParseEnum<AnimatorType>(animatorType).value_or(AnimatorType::Attack)) {
    case AnimatorType::Attack_M: return AttackM;
    case AnimatorType::Attack_L: return AttackL;
    case AnimatorType::Attack_R: return AttackR;
    case AnimatorType::None: return AttackR && AttackL && AttackM;
    default: return true;
  }
}

}  // namespace game
