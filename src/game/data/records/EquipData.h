#pragma once

#include <array>

#include "game/data/DataModel.h"

namespace game {

/// One item of equipment.
struct EquipData : DataModel {
  std::string Name;
  int ID = 0;
  int Damage = 0;
  int Hp = 0;
  int Double = 0;
  int Clipsize = 0;
  int SkillID = 0;
  int StrengthenPrice = 0;
  int SellPrice = 0;
  std::string IconName;

  /// A new piece's ATK, HP, MP and DB: the row's values, grown with its stars.
  std::array<float, 4> ValuesAt(int star) const {
    const auto grown = [star](int base) { return static_cast<float>(base * star); };
    return {grown(Damage), grown(Hp), grown(Clipsize), grown(Double)};
  }

  void Columns(auto& column) {
    VISIT_FIELDS(column, Name, ID, Damage, Hp, Double, Clipsize, SkillID, StrengthenPrice, SellPrice,
                 IconName);
  }
};

}  // namespace game
