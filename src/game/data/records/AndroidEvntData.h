#pragma once

#include "game/data/DataModel.h"
#include "game/data/TableEnums.h"

namespace game {

/// An event token by event identifier.
struct AndroidEvntData : DataModel {
  std::string ToKen;
  AttributionEventType EventName{};

  void Columns(auto& column) { VISIT_FIELDS(column, ToKen, EventName); }
};

}  // namespace game
