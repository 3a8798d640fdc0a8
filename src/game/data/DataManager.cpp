#include "game/data/DataManager.h"

#include "engine/scene/Resources.h"

namespace game {

Table DataManager::LoadData(const std::string& name) const {
  std::optional<std::string> text = engine::Resources::ReadText("Datas/" + name, ".csv");
  if (!text) throw engine::ContentError("table " + name + ": there is no resource Datas/" + name + ".csv");
  return {name, std::move(*text)};
}

}  // namespace game
