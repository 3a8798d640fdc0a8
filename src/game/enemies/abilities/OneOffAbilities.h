#pragma once

#include "game/enemies/abilities/SpecialBasic.h"

// The abilities that an enemy uses once in its life.
namespace game {

/// Blows itself up.
class SpecialDestruction final : public SpecialBasic {
 public:
  using SpecialBasic::SpecialBasic;
  void OnStart() override;
};

/// Roars, and runs from then on.
class SpecialDash final : public SpecialBasic {
 public:
  using SpecialBasic::SpecialBasic;
  void OnStart() override;
};

/// Shrugs off shots for a while.
class SpecialInvincible final : public SpecialBasic {
 public:
  using SpecialBasic::SpecialBasic;
  void OnStart() override;
  void OnExit() override;
};

/// Kneels behind a second health bar, and rises healed unless that is shot away first.
class SpecialResurgence final : public SpecialBasic {
 public:
  using SpecialBasic::SpecialBasic;
  void OnStart() override;
  void OnUpdate() override;
  void OnExit() override;

 private:
  void Rise();

  float AddTime = 0;
  /// What it goes back to.
  ZombieState CurrStaet = ZombieState::One;
};

/// Falls, and crawls on with a second health bar.
class SpecialCrawl final : public SpecialBasic {
 public:
  using SpecialBasic::SpecialBasic;
  void OnStart() override;
  void OnUpdate() override;
};

/// Dies; its death clip splits it.
class SpecialFission final : public SpecialBasic {
 public:
  using SpecialBasic::SpecialBasic;
  void OnStart() override;
};

/// Breaks out of the ground.
class SpecialSnake final : public SpecialBasic {
 public:
  using SpecialBasic::SpecialBasic;
  void OnStart() override;
  void OnExit() override;
};

}  // namespace game
