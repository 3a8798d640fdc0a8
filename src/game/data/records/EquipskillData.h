/*
 * Holds one equipment skill as plain values that Columns exposes to a visitor.
 */
#pragma once

#include "game/data/DataModel.h"

namespace game {

/// The special skill of an item of equipment.
struct EquipskillData : DataModel {
  std::string Name;
  int ID = 0;
  float CDmin = 0;
  float CDmax = 0;
  float Odds = 0;
  int Damage = 0;
  int Hp = 0;
  float FreezeTime = 0;
  float PrimerTime = 0;
  float PrimerDamage = 0;
  float LessDamage = 0;
  float MoreDamage = 0;
  float Range = 0;
  int Count = 0;
  std::string IconName;

  // A new column needs an entry here as well as a member; without one the member keeps its initial
  // value.
  void Columns(auto& column) {
    VISIT_FIELDS(column, Name, ID, CDmin, CDmax, Odds, Damage, Hp, FreezeTime, PrimerTime, PrimerDamage,
                 LessDamage, MoreDamage, Range, Count, IconName);
  }
};

}  // namespace game
