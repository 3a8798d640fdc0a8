/*
 * Holds one country's row as plain values; Columns offers each member to a visitor that fills it.
 */
#pragma once

#include "game/data/DataModel.h"

namespace game {

/// One country.
struct CountryData : DataModel {
  int ID = 0;
  float CPM0 = 0;
  std::string Country_code;
  std::string Upper_country_code;

  void Columns(auto& column) { VISIT_FIELDS(column, ID, CPM0, Country_code, Upper_country_code); }
};

}  // namespace game
