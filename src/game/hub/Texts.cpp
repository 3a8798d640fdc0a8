#include "game/hub/Texts.h"

#include <fmt/core.h>

#include "game/hub/MediumManager.h"

namespace game {

const std::string& TextOf(std::string_view group, int row) {
  const std::vector<Row<LanguageData>> rows = LanguageDataManager::Group(group);
  if (row < 0 || row >= std::ssize(rows))
    throw std::out_of_range(fmt::format("the text group \"{}\" has no row {}", group, row));
  return MediumManager::NeedShowString(*rows[row]);
}

}  // namespace game
