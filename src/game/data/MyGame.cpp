/*
 * Loads the data tables when the singleton is created, then tries to draw an authoring layout from
 * them. The tables come first because the draw reads them. A table that fails to load raises
 * FatalError, while a failed draw is only logged.
 */
#include "game/data/MyGame.h"

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/data/Help.h"

namespace game {

void MyGame::Created() {
  engine::Log::SetEnabled(false);
  LoadTables();
  try {
    Help::WaveDataLoad();
  } catch (const std::exception& error) {
    // The game plays the shipped layout, so it does not need this one.
    engine::Log::Error(error.what());
  }
  MonoSingleton::Created();
}

void MyGame::LoadTables() {
  // Loads the lists in the order given and stops at the first that throws.
  const auto load = [&loader = DataManager::Instance()](auto&... lists) { (loader.CreateData(lists), ...); };
  try {
    load(m_zombieDatas, m_playerData, m_gunData, m_damageData, m_waveDatas, m_expDatas, m_tipsDatas,
         m_skillDatas, m_signInDatas, m_prizeDatas, m_stageSpriteDatas, m_languageDatas, m_equipDatas,
         m_equipskillDatas, m_diffDatas, m_countryDatas, eventDatas, iosEventDatas, androidEvntDatas);
  } catch (const std::exception& error) {
    throw engine::FatalError(error.what());
  }
}

}  // namespace game
