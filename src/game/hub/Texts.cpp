/*
 * Looks up a text by group and row, or by tip, and returns the string that the hub picks from that
 * row. Both overloads share one bounds check.
 */
#include "game/hub/Texts.h"

#include <fmt/core.h>

#include "game/hub/MediumManager.h"

namespace game {

namespace {

const std::string& Shown(const std::vector<Row<LanguageData>>& rows, std::string_view group, int row) {
  // The signed size keeps a negative row from turning into a huge index.
  if (row < 0 || row >= std::ssize(rows))
    throw std::out_of_range(fmt::format("the text group \"{}\" has no row {}", group, row));
  return MediumManager::NeedShowString(*rows[row]);
}

}  // namespace

const std::string& TextOf(std::string_view group, int row) {
  return Shown(LanguageDataManager::Group(group), group, row);
}

const std::string& TextOf(Tip tip) { return Shown(Hub().languageDatasTips, "Tips", static_cast<int>(tip)); }

}  // namespace game
