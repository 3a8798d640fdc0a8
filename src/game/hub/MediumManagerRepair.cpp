#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

#include "game/core/TiLiManager.h"
#include "game/hub/MediumManager.h"

namespace game {
namespace {

constexpr int kSkillSlots = 3;
constexpr int kBoxSlots = 3;
constexpr int kMaxSlotBoxLevel = 3;
constexpr int kSignInDays = 30;
constexpr int kEquipmentSlots = 44;
constexpr int kAttributes = 5;
constexpr int kMissions = 5;
constexpr int kHighestQuality = 3;
constexpr int kEarliestRealYear = 2000;
constexpr int kNoLimit = INT_MAX;
/// The ends of the settings' slider.
constexpr float kLeastSensitivity = 0, kMostSensitivity = 1;
/// The row of the difficulty's drift, and the factor of a record that has none yet.
constexpr int kDriftRow = 1;
constexpr float kFirstDifficulty = 1;

/// The most that an attribute's bonus reaches, added up level by level as the attribute page does.
constexpr float kMostAttributeBonus = [] {
  float bonus = 0;
  for (int level = 0; level < kMaxAttributeLevel; ++level) bonus += kBonusPerAttributeLevel;
  return bonus;
}();

/// A list with an entry for each stage, gun, skill, slot, day or mission: missing entries are added as
/// `padding`, and those beyond `length` stand for nothing and go, since some readers walk the whole list.
/// Every entry is brought between `least` and `most`, the values that play leaves in it.
struct ListShape {
  std::vector<int> SaveData::*list;
  int length, padding, least, most;
};

constexpr ListShape kListShapes[] = {
    {&SaveData::MissionSNumList, kStageCount, 0, 0, kMostStars},
    {&SaveData::HeroSNumList, kStageCount, 0, 0, kMostStars},
    {&SaveData::HaveGet3SReward, kStageCount, 0, 0, 1},
    {&SaveData::HaveGet3SReward_hero, kStageCount, 0, 0, 1},
    {&SaveData::PlayerWeaponList, kGunCount, 0, 0, 1},
    {&SaveData::WeaponLevelList, kGunCount, 0, 0, kMaxUpgradeLevel},
    {&SaveData::WeaponCardNumList, kGunCount, 0, 0, kNoLimit},
    {&SaveData::AddWeaponPowerLevel, kGunCount, 0, 0, kMaxStrengthenLevel},
    {&SaveData::NewNewWeapon, kGunCount, 0, 0, 1},
    {&SaveData::GunsKillNumList, kGunCount, 0, 0, kNoLimit},
    {&SaveData::SkillLevelList, kSkillCount, 0, 0, kMaxUpgradeLevel},
    {&SaveData::SkillCardNumList, kSkillCount, 0, 0, kNoLimit},
    {&SaveData::NewNewSkill, kSkillCount, 0, 0, 1},
    {&SaveData::SkillPool, kSkillSlots, 0, 0, kSkillCount},
    {&SaveData::BoxList, kBoxSlots, 0, 0, kMaxSlotBoxLevel},
    {&SaveData::SignInStatus, kSignInDays, -1, -1, 1},
    {&SaveData::PropLevel, kAttributes, 0, 0, kMaxAttributeLevel},
    {&SaveData::NowMissionTarget, kMissions, 0, 0, kNoLimit},
    {&SaveData::NextMissionTarget, kMissions, 1, 1, kNoLimit},
};

/// A number of the record, and the values that play gives it.
struct NumberRange {
  int SaveData::*number;
  int least, most;
};

constexpr NumberRange kNumberRanges[] = {
    {&SaveData::wave, 1, kStageCount + 1},
    {&SaveData::wave_Hero, 1, kStageCount + 1},
    {&SaveData::mainWeaponID, 1, kGunCount},
    {&SaveData::subWeaponID, 0, kGunCount},
    {&SaveData::HeroNowEquipGunID, 1, kGunCount},
    {&SaveData::PlayerLevel, 1, kMaxPlayerLevel},
    {&SaveData::PlayerExp, 0, kNoLimit},
    {&SaveData::PlayerAvatar, 0, kAvatarCount - 1},
    {&SaveData::PlayerMoney, 0, kNoLimit},
    {&SaveData::ReviveGoldCoins, 0, kNoLimit},
    {&SaveData::FightPower, 0, kNoLimit},
    {&SaveData::LastRank, 0, kNoLimit},
    {&SaveData::Player_TiLi, 0, TiLiManager::kFullStamina},
    {&SaveData::QualityLevel, 0, kHighestQuality},
    {&SaveData::SignInFreshTime, 0, kNoLimit},
    {&SaveData::SignInTimes, 0, kNoLimit},
    {&SaveData::Show5Gift, 0, 1},
    {&SaveData::EnterSkillPanel, 0, kCountedVisits},
    {&SaveData::EnterWeaponPanel, 0, kCountedVisits},
    {&SaveData::GetSilverVip, 0, kStageCount},
    {&SaveData::GetGoldVip, 0, kStageCount},
    {&SaveData::LevelUpBuyTime, 0, kNoLimit},
    {&SaveData::PropTimes, 0, kNoLimit},
    {&SaveData::ShowAdTimes, 0, kNoLimit},
};

/// Each grows by the attribute page alone, or by nothing at all.
constexpr float PlayerProp::*kBonuses[] = {&PlayerProp::DpsPower, &PlayerProp::Bullet, &PlayerProp::SkillCd,
                                           &PlayerProp::Defence,  &PlayerProp::Money,  &PlayerProp::Energy,
                                           &PlayerProp::Hp};

/// Fills a short list up with the rest of `fresh`. A longer list is left alone.
template <class T>
void PadFrom(std::vector<T>& list, const std::vector<T>& fresh) {
  if (list.size() < fresh.size()) list.insert(list.end(), fresh.begin() + std::ssize(list), fresh.end());
}

template <class T>
void Pad(std::vector<T>& list, int size, T value = {}) {
  PadFrom(list, std::vector<T>(size, value));
}

void Limit(int& value, int least, int most) { value = std::clamp(value, least, most); }

/// Not-a-number becomes the least.
void Limit(float& value, float least, float most) {
  value = std::isnan(value) ? least : std::clamp(value, least, most);
}

void GiveStartingStock(SaveData& save) {
  PadFrom(save.SkillPool, {static_cast<int>(SkillType::Grenade), static_cast<int>(SkillType::FlashBomb), 0});
  PadFrom(save.PlayerWeaponList, {1, 1});
  PadFrom(save.WeaponCardNumList, {1, 1, 1});
  PadFrom(save.SkillCardNumList, {0, 1, 0, 0, 1, 0, 1, 0, 1});

  std::vector<HeroSkill> skills;
  skills.reserve(std::size(MediumManager::Change));
  for (const int id : MediumManager::Change) skills.push_back({.ID = id});
  PadFrom(save.HeroSkills, skills);
  std::vector<HeroGun> guns = {{.ID = 1, .Bullet = 1}};
  for (int id = 2; id <= kGunCount; ++id) guns.push_back({.v1 = id});
  PadFrom(save.HeroGuns, guns);
}

void ShapeLists(SaveData& save) {
  for (const ListShape& shape : kListShapes) {
    std::vector<int>& list = save.*shape.list;
    Pad(list, shape.length, shape.padding);
    list.resize(shape.length);
    for (int& value : list) Limit(value, shape.least, shape.most);
  }
  Pad(save.LastGetBoxTime, kBoxSlots, DateTime::Now());
  if (save.BoxReduceTime.size() < kBoxSlots) save.BoxReduceTime.resize(save.BoxReduceTime.size() + kBoxSlots);
  for (float& seconds : save.BoxReduceTime) Limit(seconds, 0, FLT_MAX);
  Pad(save.EquipSaveDatas, kEquipmentSlots);
}

void LimitNumbers(SaveData& save) {
  for (const NumberRange& range : kNumberRanges) Limit(save.*range.number, range.least, range.most);
  // The tracks are claimed row by row, and the next claim must find the counter at the row before.
  for (int* claimed : {&save.GetSilverVip, &save.GetGoldVip}) *claimed -= *claimed % kStagesPerVipRow;
  // The rank list pays for the fight power gained since then.
  Limit(save.LastAddRankPower, 0, save.FightPower);
  Limit(save.Mouselimit, kLeastSensitivity, kMostSensitivity);
  for (const auto bonus : kBonuses) Limit(save.playerProp.*bonus, 0, kMostAttributeBonus);
}

/// The factors follow wins and defeats, and only ever within the drift's bounds.
void LimitDifficulty(SaveData& save) {
  const DiffData& drift = *DiffDataManager::GetDiffInfo(kDriftRow);
  for (float* factor : {&save.WaveDiff, &save.WaveDiffNormal}) {
    if (*factor == 0) *factor = kFirstDifficulty;
    Limit(*factor, drift.RLimit, drift.ALimit);
  }
}

void LimitStock(SaveData& save) {
  for (OneEquipData& slot : save.EquipSaveDatas) {
    const int item = slot.ID / OneEquipData::kIdFactor;
    const int star = std::clamp(slot.ID % OneEquipData::kIdFactor, 1, OneEquipData::kMaxStar);
    slot.ID = item > 0 ? item * OneEquipData::kIdFactor + star : 0;
  }
  for (HeroSkill& skill : save.HeroSkills) {
    Limit(skill.ID, 1, kSkillCount);
    Limit(skill.Num, 0, kNoLimit);
  }
  for (HeroGun& gun : save.HeroGuns) Limit(gun.Bullet, 0, kNoLimit);
}

void SetFirstValues(SaveData& save) {
  const DateTime now = DateTime::Now();
  if (std::exchange(save.FirstEnterGame, false))
    save.LastGainRewardTime = save.LastDailyRewardGainTime = save.LastOpenGiftTime = now;
  if (save.PlayerName.empty()) save.PlayerName = MediumManager::GetRandomName();
  for (DateTime* collected : {&save.LastGetTimeMoney, &save.LastGetTimeCoins}) {
    if (collected->Year() < kEarliestRealYear) *collected = now;
  }
}

}  // namespace

void MediumManager::InitFirstData() {
  SaveData& save = Save();
  GiveStartingStock(save);
  ShapeLists(save);
  LimitNumbers(save);
  LimitDifficulty(save);
  LimitStock(save);
  SetFirstValues(save);
  // The country is the one property that nothing above supplies.
  std::erase_if(save.absent, [](const std::string& name) { return name != "nowCountry"; });
  languageDatasTips = LanguageDataManager::Group("Tips");
  GetSystemLanguage();
}

}  // namespace game
