#pragma once

#include "game/data/DataModel.h"
#include "game/data/WeaponType.h"

namespace game {

/// A gun's damage factors by hit zone.
struct DamageData : DataModel {
  int ID = 0;
  game::WeaponType WeaponType{};
  float Head = 0;
  float Chest = 0;
  float Abdomen = 0;
  float Arm = 0;
  float Leg = 0;

  void Columns(auto& column) { VISIT_FIELDS(column, ID, WeaponType, Head, Chest, Abdomen, Arm, Leg); }
};

}  // namespace game
