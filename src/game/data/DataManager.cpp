/*
 * Reads a table's CSV text from the resources and wraps it in a Table together with the file name
 * that error messages use.
 */
#include "game/data/DataManager.h"

#include "engine/scene/Resources.h"

namespace game {

std::string TableFile(std::string_view name) { return "Datas/" + std::string(name) + ".csv"; }

Table DataManager::LoadData(const std::string& name) const {
  const std::string file = TableFile(name);
  std::optional<std::string> text = engine::Resources::ReadText("Datas/" + name, ".csv");
  if (!text) throw engine::ContentError("there is no table " + file);
  return {file, std::move(*text)};
}

}  // namespace game
