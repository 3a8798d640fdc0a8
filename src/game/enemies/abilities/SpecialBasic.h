#pragma once

#include "game/enemies/ZombiesBasic.h"

namespace game {

namespace GameEnum {
/// Not started, running, ended.
enum class ZombiesSpecialStaet { One, Active, Exit };
/// A repeating ability is counting down to its next performance, or performing.
enum class SpecialDataDisposeStaet { DisposeData, WaitExit, DisposeExit, One };
}  // namespace GameEnum

/// One ability of one enemy, for one life.
class SpecialBasic {
 public:
  using State = GameEnum::ZombiesSpecialStaet;
  using Phase = GameEnum::SpecialDataDisposeStaet;

  explicit SpecialBasic(ZombiesBasic& zombie) : zombie(zombie) {}
  virtual ~SpecialBasic() = default;

  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnExit() {
    zombiesSpecialStaet = State::Exit;
    zombie.M_hit = ZombieState::One;
  }
  /// Ends it after the enemy's `CollingTime`.
  void OnCooling() {
    zombie.After(zombie.heroesData.CollingTime, [this] { OnExit(); });
  }
  /// Whether the enemy goes about its business while this ability is active.
  virtual bool LeavesEnemyFree() const { return false; }

  State zombiesSpecialStaet = State::One;
  /// The chance to use it has been drawn.
  bool probability = false;

 protected:
  ZombiesBasic& zombie;
};

}  // namespace game
