#pragma once

#include "game/data/DataModel.h"

namespace game {

/// A line of advice.
struct TipsData : DataModel {
  int ID = 0;
  std::string Content;

  void Columns(auto& column) { VISIT_FIELDS(column, ID, Content); }
};

}  // namespace game
