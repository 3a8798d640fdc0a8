#pragma once

#include "game/data/DataModel.h"
#include "game/data/TableEnums.h"

namespace game {

/// One prize of the wheel.
struct PrizeData : DataModel {
  int ID = 0;
  game::RewardType RewardType{};
  int Num = 0;
  float Rate = 0;

  void Columns(auto& column) { VISIT_FIELDS(column, ID, RewardType, Num, Rate); }
};

}  // namespace game
