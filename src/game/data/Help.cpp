/*
 * Reads the shipped wave layout, draws a new one from the tables and fills in hand-made waves.
 * Reading goes from resource text through LevelData::FromJson; drawing goes from the MyGame tables
 * through LayoutBuilder to a JSON file. The tables must be loaded before a layout is drawn or ids
 * are filled in.
 */
#include "game/data/Help.h"

#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "game/data/LayoutBuilder.h"
#include "game/data/Lookups.h"

namespace game {
namespace {

// Has no extension, because ReadText takes that separately.
const std::string kLayoutResource = "AssetsBundle/zombies";
const std::filesystem::path kAuthoringCopy = "Assets/Resources/AssetsBundle/zombies.json";

}  // namespace

Class::LevelData Help::GetWaveDataJsonToObject() {
  const std::optional<std::string> text = engine::Resources::ReadText(kLayoutResource, ".json");
  if (!text) throw engine::ContentError("there is no resource " + kLayoutResource + ".json");
  try {
    return Class::LevelData::FromJson(*text);
  } catch (const std::exception& error) {
    throw engine::ContentError(kLayoutResource + ".json is not a wave layout: " + error.what());
  }
}

void Help::WaveDataLoad() {
  const MyGame& tables = MyGame::Instance();
  const Class::LevelData layout =
      LayoutBuilder(tables.m_zombieDatas, engine::Random::Stream()).LoadData(tables.m_waveDatas);

  const std::filesystem::path folder = kAuthoringCopy.parent_path();
  const std::filesystem::path shippedFolder = (engine::Resources::Root() / kLayoutResource).parent_path();
  // The directory test comes first because equivalent reports an error for a path that does not
  // exist. A folder that is the shipped one is refused too, so a drawn layout cannot overwrite it.
  if (!std::filesystem::is_directory(folder) || std::filesystem::equivalent(folder, shippedFolder)) {
    throw std::runtime_error("there is no authoring folder " + folder.string());
  }
  engine::WriteFileDurably(kAuthoringCopy, layout.ToJson());
  engine::Log::Error("关卡数据导入完成");
}

void Help::WaveSave(std::vector<Class::WaveData>& waves, engine::Object& object, int wave) {
  for (Class::WaveData& data : waves) {
    for (Class::EnemyData& group : data.dBEnemies) {
      for (Class::DbEnemyId& enemy : group.dBEnemies) {
        // A kind without a row keeps the id it had, and the loop goes on.
        if (const Row<ZombiesData> row = ZombiesDataMananger::GetHerdData(enemy.dBEnemy)) {
          enemy.id = row->ID;
        } else {
          engine::Log::Error(engine::NameOf(enemy.dBEnemy) + "该怪物不存在！");
        }
      }
    }
  }
  object.SetName(std::to_string(wave));
}

}  // namespace game
