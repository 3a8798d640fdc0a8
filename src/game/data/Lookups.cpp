/*
 * Finds rows in the tables of MyGame by scanning them from the front. Most lookups go through
 * Find, which logs a miss, while stage lookups use FindQuietly and log nothing. Either way a miss
 * returns a Row that remembers what was sought, so the caller can test it or let its first use
 * throw. Rows point into the tables, so they hold only while the table's vector is not resized or
 * replaced.
 */
#include "game/data/Lookups.h"

#include <fmt/core.h>

#include "engine/core/Log.h"

namespace game {
namespace {

MyGame& Tables() { return MyGame::Instance(); }

// Enums with names are written by name, other keys by their value, for both the log and the error
// text.
template <class Key>
std::string Written(const Key& key) {
  if constexpr (engine::NamedEnum<Key>) {
    return engine::NameOf(key);
  } else {
    return fmt::format("{}", key);
  }
}

// The column is a member pointer, so one scan serves every table and key type. A miss carries text
// such as "whose ID is 7" for the error that using the row throws.
template <class Record, class Key>
Row<Record> FindQuietly(const std::vector<Record>& table, Key Record::*column, std::string_view columnName,
                        const Key& key) {
  for (const Record& record : table) {
    if (record.*column == key) return &record;
  }
  return Row<Record>::Missing(fmt::format("whose {} is {}", columnName, Written(key)));
}

template <class Record, class Key>
Row<Record> Find(const std::vector<Record>& table, Key Record::*column, std::string_view columnName,
                 const Key& key, const std::string& miss) {
  const Row<Record> row = FindQuietly(table, column, columnName, key);
  // Only logs; the row returned still holds its own description of the miss.
  if (!row) engine::Log::Error(miss + Written(key));
  return row;
}

}  // namespace

Row<ZombiesData> ZombiesDataMananger::GetHerdData(int id) {
  return Find(Tables().m_zombieDatas, &ZombiesData::ID, "ID", id,
              " 僵尸数据获取错误,表格暂未有次id~~~~~~~~~~~~~~~ ");
}

Row<ZombiesData> ZombiesDataMananger::GetHerdData(DBEnemy id) {
  return Find(Tables().m_zombieDatas, &ZombiesData::DBEnemy, "DBEnemy", id,
              "僵尸数据获取错误,表格暂未有次id~~~~~~~~~~~~~~~ ");
}

int ZombiesDataMananger::GetWaveTYpe(int index) {
  const Row<WaveDataStage> stage = GetWaveData(index);
  return stage ? stage->WaveType : 1;
}

// Not logged on a miss, so a caller such as GetWaveTYpe can ask for a stage that may not exist and
// fall back.
Row<WaveDataStage> ZombiesDataMananger::GetWaveData(int index) {
  return FindQuietly(Tables().m_waveDatas, &WaveDataStage::ID, "ID", index);
}

// Overwrites the shared table, so the former values are gone until the tables are loaded again.
// LayoutBuilder takes Wave as its budget, so a layout drawn afterwards follows WaveB. Running it
// twice changes nothing more.
void ZombiesDataMananger::WaveDataStageInstance() {
  for (WaveDataStage& stage : Tables().m_waveDatas) stage.Wave = stage.WaveB;
}

Row<GunData> GunDataManager::GetGunInfo(int id) {
  return Find(Tables().m_gunData, &GunData::ID, "ID", id, "枪数据获取错误  id：");
}

Row<DamageData> DamageDataManager::GetDamageInfo(WeaponType weapon) {
  return Find(Tables().m_damageData, &DamageData::WeaponType, "WeaponType", weapon,
              "伤害数据获取失败  weapontype：");
}

Row<DiffData> DiffDataManager::GetDiffInfo(int id) {
  return Find(Tables().m_diffDatas, &DiffData::ID, "ID", id, "难度数据获取失败  id：");
}

Row<ExpData> ExpDataManager::GetExpInfo(int id) {
  return Find(Tables().m_expDatas, &ExpData::ID, "ID", id, "等级数据获取错误  id：");
}

Row<TipsData> TipsDataManager::GetTipsData(int id) {
  return Find(Tables().m_tipsDatas, &TipsData::ID, "ID", id, " 小贴士数据获取错误，表格暂未有id~~~~~~~~~~~~");
}

Row<StageSpriteData> StageSpriteDataManager::GetStageSpriteInfo(int id) {
  return Find(Tables().m_stageSpriteDatas, &StageSpriteData::ID, "ID", id, "章节sprite获取错误 id：");
}

Row<PlayerData> PlayerDataManager::GetPlayerInfo() {
  // The player is the first row; later rows are not looked at.
  if (!Tables().m_playerData.empty()) return &Tables().m_playerData.front();
  engine::Log::Error(" 人物数据获取出错 ");
  // There is no key to name, and the empty text makes the later error end at "has no row".
  return Row<PlayerData>::Missing("");
}

Row<PrizeData> PrizeDataManager::GetPrizeInfo(int id) {
  return Find(Tables().m_prizeDatas, &PrizeData::ID, "ID", id, "转盘数据获取错误  id:");
}

Row<SignInData> SignInDataManager::GetSignInInfo(int id) {
  return Find(Tables().m_signInDatas, &SignInData::ID, "ID", id, "签到据获取错误  id：");
}

Row<SkillData> SkillDataManager::GetSkillInfo(int id) {
  return Find(Tables().m_skillDatas, &SkillData::ID, "ID", id, "技能数据获取失败  skill id:");
}

// If several skills share a type, the one earliest in the table is returned.
Row<SkillData> SkillDataManager::GetSkillInfo(SkillType skillType) {
  return Find(Tables().m_skillDatas, &SkillData::SkillType, "SkillType", skillType,
              "技能数据获取失败  skill Type:");
}

Row<CountryData> CountryDataManager::GetCountryData(const std::string& code) {
  return Find(Tables().m_countryDatas, &CountryData::Country_code, "Country_code", code,
              "获取countrycode数据失败  code: ");
}

Row<LanguageData> LanguageDataManager::GetLanguageInfo(int id) {
  return Find(Tables().m_languageDatas, &LanguageData::ID, "ID", id, "多语言数据获取失败 skill id：");
}

// A panel without rows gives an empty list and no log entry.
std::vector<Row<LanguageData>> LanguageDataManager::Group(std::string_view panel) {
  std::vector<Row<LanguageData>> rows;
  for (const LanguageData& row : Tables().m_languageDatas) {
    if (row.Panel == panel) rows.emplace_back(&row);
  }
  return rows;
}

}  // namespace game
