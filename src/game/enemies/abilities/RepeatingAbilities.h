#pragma once

#include "game/enemies/abilities/SpecialBasic.h"

namespace game {

/// An ability that an enemy performs every `CollingTime` for the rest of its life. The effect itself comes
/// from its clip's events.
class RepeatingAbility : public SpecialBasic {
 public:
  using SpecialBasic::SpecialBasic;

  void OnStart() override;
  void OnUpdate() override;
  void OnExit() override {}
  bool LeavesEnemyFree() const override { return specialDataDisposeStaet != Phase::WaitExit; }

 protected:
  virtual void Perform() = 0;
  virtual bool HasPerformed() const = 0;
  virtual void Resume();
  /// Puts the enemy in this state until it resumes.
  void Interrupt(ZombieState state);
  /// For an enemy with both a summon clip and a ranged one, the latter's length; else `otherwise`.
  float CastingTime(float otherwise) const;
  float SincePerformanceBegan() const;

  /// Since the phase began, counting one physics step for each tick.
  float AddTime = 0;

 private:
  Phase specialDataDisposeStaet = Phase::One;
  float AcTime = 0;
  ZombieState CurrzombieState = ZombieState::One;
};

class SpecialCure final : public RepeatingAbility {
 public:
  using RepeatingAbility::RepeatingAbility;

 private:
  void Perform() override { Interrupt(ZombieState::Cure); }
  bool HasPerformed() const override;
};

class SpecialSummon final : public RepeatingAbility {
 public:
  using RepeatingAbility::RepeatingAbility;

 private:
  void Perform() override;
  bool HasPerformed() const override { return AddTime > CastingTime(0); }
};

/// Breathes fire without leaving its attack.
class SpecialFlame final : public RepeatingAbility {
 public:
  using RepeatingAbility::RepeatingAbility;

 private:
  void Perform() override;
  bool HasPerformed() const override;
  void Resume() override {}
};

}  // namespace game
