/*
 * Holds every data table as a vector of records, filled while the singleton is created. Lookups
 * returns pointers into these vectors, so resizing or reassigning one later would leave those rows
 * dangling.
 */
#pragma once

#include <vector>

#include "game/core/MonoSingleton.h"
#include "game/data/records/AndroidEvntData.h"
#include "game/data/records/CountryData.h"
#include "game/data/records/DamageData.h"
#include "game/data/records/DiffData.h"
#include "game/data/records/EquipData.h"
#include "game/data/records/EquipskillData.h"
#include "game/data/records/EventData.h"
#include "game/data/records/ExpData.h"
#include "game/data/records/GunData.h"
#include "game/data/records/IOSEventData.h"
#include "game/data/records/LanguageData.h"
#include "game/data/records/PlayerData.h"
#include "game/data/records/PrizeData.h"
#include "game/data/records/SignInData.h"
#include "game/data/records/SkillData.h"
#include "game/data/records/StageSpriteData.h"
#include "game/data/records/TipsData.h"
#include "game/data/records/WaveDataStage.h"
#include "game/data/records/ZombiesData.h"

namespace game {

/// The data tables, loaded once and read-only from then on. Lookups.h finds single rows.
class MyGame final : public MonoSingleton<MyGame> {
 public:
  // LayoutBuilder takes an enemy's strength from its ATK here and keeps a reference to this vector
  // while it draws.
  std::vector<ZombiesData> m_zombieDatas;
  // GetPlayerInfo uses only the first row.
  std::vector<PlayerData> m_playerData;
  std::vector<GunData> m_gunData;
  std::vector<DamageData> m_damageData;
  // Wave is the strength budget of each wave in the stage; WaveDataStageInstance overwrites it in
  // place.
  std::vector<WaveDataStage> m_waveDatas;
  std::vector<ExpData> m_expDatas;
  std::vector<TipsData> m_tipsDatas;
  std::vector<SkillData> m_skillDatas;
  std::vector<SignInData> m_signInDatas;
  std::vector<PrizeData> m_prizeDatas;
  std::vector<StageSpriteData> m_stageSpriteDatas;
  std::vector<LanguageData> m_languageDatas;
  // This table, the next one and the three event tables have no finder in Lookups.
  std::vector<EquipData> m_equipDatas;
  std::vector<EquipskillData> m_equipskillDatas;
  std::vector<DiffData> m_diffDatas;
  std::vector<CountryData> m_countryDatas;
  std::vector<EventData> eventDatas;
  std::vector<IOSEventData> iosEventDatas;
  std::vector<AndroidEvntData> androidEvntDatas;

 private:
  void Created() override;
  // A new table must be added to the call in here too, or it stays empty.
  void LoadTables();
};

}  // namespace game
