#pragma once

#include "game/data/DataModel.h"

namespace game {

/// One text. A screen addresses its texts by their position within its group (`Panel`).
struct LanguageData : DataModel {
  int ID = 0;
  std::string Panel;
  std::string Chinese;
  std::string English;
  std::string Brazil;
  std::string TChinese;
  std::string Korean;
  std::string Japanese;
  std::string German;
  std::string French;
  std::string Russian;
  std::string Spain;

  void Columns(auto& column) {
    VISIT_FIELDS(column, ID, Panel, Chinese, English, Brazil, TChinese, Korean, Japanese, German, French,
                 Russian, Spain);
  }
};

}  // namespace game
