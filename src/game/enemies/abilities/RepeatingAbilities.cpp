/*
 * Runs abilities that repeat for as long as the enemy lives, switching between a cooldown and a
 * performance. OnUpdate counts the cooldown and calls Perform, then asks HasPerformed until it may
 * call Resume. Interrupt and Resume belong together: the first saves the enemy's state and the
 * second brings it back.
 */
#include "game/enemies/abilities/RepeatingAbilities.h"

#include "engine/core/Time.h"
#include "game/enemies/animation/AniBank.h"
#include "game/enemies/animation/FsmCom.h"

namespace game {

using engine::Time;

void RepeatingAbility::OnStart() {
  zombiesSpecialStaet = State::Active;
  specialDataDisposeStaet = Phase::DisposeData;
}

void RepeatingAbility::OnUpdate() {
  AddTime += Time::kPhysicsStep * Time::Scale();
  // With a CollingTime of 5, the next performance begins 5 scaled seconds after the last one
  // ended, because AddTime is cleared again at its end.
  if (specialDataDisposeStaet == Phase::DisposeData && AddTime >= zombie.heroesData.CollingTime) {
    specialDataDisposeStaet = Phase::WaitExit;
    AddTime = 0;
    AcTime = Time::Now();
    Perform();
  } else if (specialDataDisposeStaet == Phase::WaitExit && HasPerformed()) {
    specialDataDisposeStaet = Phase::DisposeData;
    AddTime = 0;
    Resume();
  }
}

void RepeatingAbility::Interrupt(ZombieState state) {
  // The old state is saved in the same step that sets the new one, which AniCut then starts.
  CurrzombieState = std::exchange(zombie.m_ZombieState, state);
  zombie.AniCut();
  zombie.FsmCom->OnExit();
}

void RepeatingAbility::Resume() {
  zombie.m_ZombieState = CurrzombieState;
  // One makes the states differ, so AniCut starts the restored state afresh.
  zombie.currentState = ZombieState::One;
  zombie.AniCut();
}

float RepeatingAbility::CastingTime(float otherwise) const {
  const ZombiesData& row = zombie.heroesData;
  // An enemy with both clips is timed by its long attack clip, whatever the caller passes.
  const bool hasBoth = row.SummonAni != AnimatorType::None && row.LongAttackAni != AnimatorType::None;
  return hasBoth ? zombie.ClipLength(row.LongAttackAni) : otherwise;
}

float RepeatingAbility::SincePerformanceBegan() const { return Time::Now() - AcTime; }

bool SpecialCure::HasPerformed() const {
  return SincePerformanceBegan() >= CastingTime(zombie.ClipLength(AniBank::Cure));
}

void SpecialSummon::Perform() {
  zombie.FsmCom->OnStop();
  Interrupt(ZombieState::Summon);
}

void SpecialFlame::Perform() { zombie.CrossFade(AniBank::penHuo); }

bool SpecialFlame::HasPerformed() const {
  return SincePerformanceBegan() >= zombie.ClipLength(AniBank::penHuo);
}

}  // namespace game
