#include <algorithm>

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
constexpr int kEarliestRealYear = 2000;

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

void Limit(std::vector<int>& list, int most) {
  for (int& value : list) Limit(value, 0, most);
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

void PadLists(SaveData& save) {
  for (auto* list :
       {&save.MissionSNumList, &save.HeroSNumList, &save.HaveGet3SReward, &save.HaveGet3SReward_hero})
    Pad(*list, kStageCount);
  for (auto* list : {&save.PlayerWeaponList, &save.WeaponLevelList, &save.WeaponCardNumList,
                     &save.NewNewWeapon, &save.AddWeaponPowerLevel, &save.GunsKillNumList}) {
    Pad(*list, kGunCount);
  }
  for (auto* list : {&save.SkillLevelList, &save.SkillCardNumList, &save.NewNewSkill})
    Pad(*list, kSkillCount);
  Pad(save.SkillPool, kSkillSlots);
  Pad(save.SignInStatus, kSignInDays, -1);
  Pad(save.BoxList, kBoxSlots);
  Pad(save.LastGetBoxTime, kBoxSlots, DateTime::Now());
  if (save.BoxReduceTime.size() < kBoxSlots) save.BoxReduceTime.resize(save.BoxReduceTime.size() + kBoxSlots);
  Pad(save.EquipSaveDatas, kEquipmentSlots);
  Pad(save.PropLevel, kAttributes);
  Pad(save.NowMissionTarget, kMissions);
  Pad(save.NextMissionTarget, kMissions, 1);
}

/// Whatever is used to look something up in a table or a list.
void LimitIndexes(SaveData& save) {
  Limit(save.wave, 1, kStageCount + 1);
  Limit(save.wave_Hero, 1, kStageCount + 1);
  Limit(save.mainWeaponID, 1, kGunCount);
  Limit(save.subWeaponID, 0, kGunCount);
  Limit(save.HeroNowEquipGunID, 1, kGunCount);
  Limit(save.PlayerLevel, 1, kMaxPlayerLevel);
  Limit(save.PlayerAvatar, 0, kAvatarCount - 1);
  Limit(save.SkillPool, kSkillCount);
  Limit(save.SkillLevelList, kMaxUpgradeLevel);
  Limit(save.WeaponLevelList, kMaxUpgradeLevel);
  Limit(save.AddWeaponPowerLevel, kMaxStrengthenLevel);
  Limit(save.PropLevel, kMaxAttributeLevel);
  Limit(save.BoxList, kMaxSlotBoxLevel);
  for (HeroSkill& skill : save.HeroSkills) Limit(skill.ID, 1, kSkillCount);
}

void SetFirstValues(SaveData& save) {
  const DateTime now = DateTime::Now();
  if (std::exchange(save.FirstEnterGame, false))
    save.LastGainRewardTime = save.LastDailyRewardGainTime = save.LastOpenGiftTime = now;
  if (save.PlayerName.empty()) save.PlayerName = MediumManager::GetRandomName();
  for (float* factor : {&save.WaveDiff, &save.WaveDiffNormal}) {
    if (*factor == 0) *factor = 1;
  }
  for (DateTime* collected : {&save.LastGetTimeMoney, &save.LastGetTimeCoins}) {
    if (collected->Year() < kEarliestRealYear) *collected = now;
  }
}

}  // namespace

void MediumManager::InitFirstData() {
  SaveData& save = Save();
  GiveStartingStock(save);
  PadLists(save);
  LimitIndexes(save);
  SetFirstValues(save);
  // The country is the one property that nothing above supplies.
  std::erase_if(save.absent, [](const std::string& name) { return name != "nowCountry"; });
  languageDatasTips = LanguageDataManager::Group("Tips");
  GetSystemLanguage();
}

}  // namespace game
