#pragma once

#include "game/data/DataModel.h"
#include "game/data/TableEnums.h"

namespace game {

/// The reward of one day of the sign-in calendar.
struct SignInData : DataModel {
  int ID = 0;
  game::RewardType RewardType{};
  int Num = 0;

  void Columns(auto& column) { VISIT_FIELDS(column, ID, RewardType, Num); }
};

}  // namespace game
