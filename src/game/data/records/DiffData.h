#pragma once

#include "game/data/DataModel.h"

namespace game {

/// How the difficulty factor drifts with wins and defeats.
struct DiffData : DataModel {
  int ID = 0;
  float Init = 0;
  float Add = 0;
  float Reduce = 0;
  float ALimit = 0;
  float RLimit = 0;
  float LevelUpReduce = 0;

  void Columns(auto& column) { VISIT_FIELDS(column, ID, Init, Add, Reduce, ALimit, RLimit, LevelUpReduce); }
};

}  // namespace game
