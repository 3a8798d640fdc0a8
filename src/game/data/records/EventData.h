#pragma once

#include "game/data/DataModel.h"

namespace game {

/// The attribution service's token for one event.
struct EventData : DataModel {
  std::string ToKen;
  std::string EventName;
  std::string Des;

  void Columns(auto& column) { VISIT_FIELDS(column, ToKen, EventName, Des); }
};

}  // namespace game
