/*
 * Converts the wave layout between JSON text and nested lists of stages, waves and enemy ids, and
 * finds a stage in it. Reading is strict: a missing key or a value of the wrong type throws.
 */
#include "game/data/LevelData.h"

#include <nlohmann/json.hpp>

namespace game::Class {

using Json = nlohmann::ordered_json;

namespace {

// Refuses 3.0 as well as 3.5. The comparison catches values beyond int: 3000000000 changes when
// converted and no longer equals itself.
int WholeNumber(const Json& value) {
  if (!value.is_number_integer() || value != value.get<int>())
    throw std::runtime_error("expected a whole number");
  return value;
}

const Json::array_t& ListAt(const Json& object, const char* key) {
  return object.at(key).get_ref<const Json::array_t&>();
}

}  // namespace

LevelData LevelData::FromJson(std::string_view text) {
  const Json document = Json::parse(text);
  LevelData layout;
  for (const Json& level : ListAt(document, "listLevelDatas")) {
    ListLevelData& stage = layout.listLevelDatas.emplace_back(ListLevelData{WholeNumber(level.at("Level"))});
    for (const Json& wave : ListAt(level, "waveDatas")) {
      waveData& added = stage.waveDatas.emplace_back(waveData{WholeNumber(wave.at("wave"))});
      for (const Json& id : ListAt(wave, "zombiesIdList")) added.zombiesIdList.push_back(WholeNumber(id));
    }
  }
  return layout;
}

std::string LevelData::ToJson() const {
  // Starts as an array so that an empty layout is written as [], which FromJson accepts; an
  // untouched Json value would be written as null.
  Json levels = Json::array();
  for (const ListLevelData& stage : listLevelDatas) {
    Json waves = Json::array();
    for (const waveData& wave : stage.waveDatas)
      waves.push_back({{"wave", wave.wave}, {"zombiesIdList", wave.zombiesIdList}});
    levels.push_back({{"Level", stage.Level}, {"waveDatas", std::move(waves)}});
  }
  return Json{{"listLevelDatas", std::move(levels)}}.dump() + '\n';
}

// The first match wins if a level occurs twice. The pointer goes into the list, so adding stages
// can invalidate it.
const ListLevelData* LevelData::Find(int level) const {
  for (const ListLevelData& stage : listLevelDatas) {
    if (stage.Level == level) return &stage;
  }
  return nullptr;
}

}  // namespace game::Class
