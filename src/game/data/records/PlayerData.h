#pragma once

#include "game/data/DataModel.h"

namespace game {

/// The player's own figures; only the first row counts.
struct PlayerData : DataModel {
  int ID = 0;
  std::string Name;
  float Hp = 0;
  float FortHp = 0;

  void Columns(auto& column) { VISIT_FIELDS(column, ID, Name, Hp, FortHp); }
};

}  // namespace game
