#pragma once

#include "game/data/DataModel.h"

namespace game {

/// An event token for the other phone platform.
struct IOSEventData : DataModel {
  std::string ToKen;
  std::string EventName;
  std::string Des;

  void Columns(auto& column) { VISIT_FIELDS(column, ToKen, EventName, Des); }
};

}  // namespace game
