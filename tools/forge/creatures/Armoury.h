#pragma once

#include "forge/creatures/Creature.h"

namespace forge::creatures {

/// Something that an enemy carries, modelled round its grip, with a hanging hand's axes.
struct CarriedWeapon {
  /// The enemy table's `WeaponID`.
  int id;
  /// Shields go in the left hand, the rest in the right.
  bool isShield;
  Model (*make)();
};

std::vector<CarriedWeapon> CarriedWeapons();
/// What the rock throwers throw.
Model ThrownRock();

}  // namespace forge::creatures
