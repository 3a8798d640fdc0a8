#pragma once

#include <map>

#include "game/enemies/abilities/SpecialBasic.h"

namespace game {

/// One object for each ability, and which of them is running.
class SpecialZombiesBasicMananger {
 public:
  explicit SpecialZombiesBasicMananger(ZombiesBasic& zombie);

  /// Makes the ability the running one, and starts it if it never has been. Null when it is running already.
  SpecialBasic* TriggleEvent(SpecialEnemy specialEnemy);
  void CoerceStop();
  void OnUpdate();

  /// Throws for `One`.
  SpecialBasic& GetZombiesSpecialStaet(SpecialEnemy specialEnemy) const {
    return *zombiesDic.at(specialEnemy);
  }
  bool IsUnused(SpecialEnemy specialEnemy) const;

 private:
  ZombiesBasic& zombie;
  std::map<SpecialEnemy, std::unique_ptr<SpecialBasic>> zombiesDic;
  SpecialEnemy ThisspecialEnemy = SpecialEnemy::One;
};

}  // namespace game
