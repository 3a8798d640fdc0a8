#pragma once

#include "game/data/DataModel.h"

namespace game {

/// The experience that it takes to reach a player level.
struct ExpData : DataModel {
  int ID = 0;
  std::string Name;
  int Exp = 0;
  int RankSprite = 0;

  void Columns(auto& column) { VISIT_FIELDS(column, ID, Name, Exp, RankSprite); }
};

}  // namespace game
