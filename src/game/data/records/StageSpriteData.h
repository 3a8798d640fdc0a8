#pragma once

#include "game/data/DataModel.h"

namespace game {

/// A background of the lobby.
struct StageSpriteData : DataModel {
  int ID = 0;
  int SpriteNum = 0;

  void Columns(auto& column) { VISIT_FIELDS(column, ID, SpriteNum); }
};

}  // namespace game
