#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldList.h"
#include "game/core/DateTime.h"

namespace game {

inline constexpr int kStageCount = 495;
inline constexpr int kMaxPlayerLevel = 101;
/// Of a gun or a skill.
inline constexpr int kMaxUpgradeLevel = 10;
inline constexpr int kMaxAttributeLevel = 20;
/// The share that each level of an attribute adds to its bonus.
inline constexpr float kBonusPerAttributeLevel = 0.04f;
inline constexpr int kMaxStrengthenLevel = 50;
inline constexpr int kAvatarCount = 12;
/// The best result of a stage.
inline constexpr int kMostStars = 3;
/// How far the visits of a screen are counted.
inline constexpr int kCountedVisits = 5;
/// Each row of the reward tracks stands for this many stages, and a claim moves the track's counter on by it.
inline constexpr int kStagesPerVipRow = 2;

/// The permanent bonuses, each as a share: 0.04 is four per cent more.
struct PlayerProp {
  float DpsPower = 0, Bullet = 0, SkillCd = 0, Defence = 0, Money = 0, Energy = 0, Hp = 0;

  void Properties(auto& property) {
    VISIT_FIELDS(property, DpsPower, Bullet, SkillCd, Defence, Money, Energy, Hp);
  }
};

/// One slot of the equipment bag.
struct OneEquipData {
  /// A saved id is the equipment's id times this, plus the stars.
  static constexpr int kIdFactor = 10;
  static constexpr int kMaxStar = 5;

  static OneEquipData Of(int item, int star, const std::array<float, 4>& values) {
    return {item * kIdFactor + star, values[0], values[1], values[2], values[3]};
  }

  /// The item's id times ten, plus its stars; 0 for an empty slot.
  int ID = 0;
  float Property1 = 0, Property2 = 0, Property3 = 0, Property4 = 0;

  bool operator==(const OneEquipData&) const = default;
  void Properties(auto& property) { VISIT_FIELDS(property, ID, Property1, Property2, Property3, Property4); }
};

/// The Hero mode's stock of one skill.
struct HeroSkill {
  int ID = 0;
  int Num = 0;

  void Properties(auto& property) { VISIT_FIELDS(property, ID, Num); }
};

/// The Hero mode's stock of one gun; only `Bullet`, the rounds owned, is used.
struct HeroGun {
  int ID = 0, Bullet = 0, v1 = 0, v2 = 0;

  void Properties(auto& property) { VISIT_FIELDS(property, ID, Bullet, v1, v2); }
};

/// The player's record. Lists with an entry for each gun, skill or stage are indexed by its id less one, and
/// have just their full length once the hub has repaired the record, which brings every value into the
/// range that play gives it.
struct SaveData {
  /// Read from the save file at first use.
  static SaveData& Instance();
  /// The record of a first launch.
  static SaveData GetDefaultSaveData();

  /// The keys that every record the game has ever written holds: the stage reached, the gun held and the
  /// player's level. A new record starts them at 1, 2 and 1, and nothing in play makes one of them 0. The
  /// properties added later read from an older record as absent or empty, and the repair supplies what they
  /// need (an absent list, a 0 that becomes 1, a date before 2000), as it does for `wave_Hero`, the Hero
  /// mode's twin of `wave`; the rest read as empty values that play produces too. So a record without one
  /// of these three is not an older one but a damaged one.
  static constexpr std::array<std::string_view, 3> kKeysOfEveryRecord = {"wave", "mainWeaponID",
                                                                         "PlayerLevel"};

  // Settings
  bool BGMMute = false;
  bool AudioMute = false;
  bool ShockOff = false;
  float BgmVolume = 0;
  float EffectVolume = 0;
  /// The look sensitivity.
  float Mouselimit = 0;
  /// 0 never chosen, 1 low, 2 medium, 3 high.
  int QualityLevel = 0;

  // The player
  std::string PlayerName;
  int PlayerAvatar = 0;
  int PlayerLevel = 0;
  int PlayerExp = 0;
  int PlayerMoney = 0;
  /// The gold balance.
  int ReviveGoldCoins = 0;
  int FightPower = 0;
  int LastAddRankPower = 0;
  int LastRank = 0;
  /// Stamina, and when it is full again.
  int Player_TiLi = 0;
  DateTime FullTiLiTime;
  PlayerProp playerProp;
  std::vector<int> PropLevel;
  std::vector<int> NextMissionTarget;
  std::vector<int> NowMissionTarget;
  std::vector<OneEquipData> EquipSaveDatas;

  // The campaign
  /// The newest unlocked stage; one beyond the last when that is won.
  int wave = 0;
  /// The best stars of each stage.
  std::vector<int> MissionSNumList;
  std::vector<int> HaveGet3SReward;
  float WaveDiffNormal = 0;

  // The Hero mode
  int wave_Hero = 0;
  std::vector<int> HeroSNumList;
  std::vector<int> HaveGet3SReward_hero;
  float WaveDiff = 0;
  std::vector<HeroSkill> HeroSkills;
  std::vector<HeroGun> HeroGuns;
  int HeroNowEquipGunID = 0;

  // Guns
  int mainWeaponID = 0;
  int subWeaponID = 0;
  std::vector<int> PlayerWeaponList;
  std::vector<int> WeaponLevelList;
  std::vector<int> WeaponCardNumList;
  std::vector<int> AddWeaponPowerLevel;
  std::vector<int> NewNewWeapon;
  std::vector<int> GunsKillNumList;

  /// Unlocked, levelled or held as cards.
  bool HasGun(int id) const {
    return PlayerWeaponList.at(id - 1) != 0 || WeaponLevelList.at(id - 1) != 0 ||
           WeaponCardNumList.at(id - 1) != 0;
  }

  // Skills
  /// The skill in each of the three battle slots; 0 for none.
  std::vector<int> SkillPool;
  std::vector<int> SkillLevelList;
  std::vector<int> SkillCardNumList;
  std::vector<int> NewNewSkill;
  bool HaveBuySkill3 = false;
  /// Levelled or held as cards.
  bool HasSkill(int id) const { return SkillLevelList.at(id - 1) != 0 || SkillCardNumList.at(id - 1) != 0; }

  // Rewards
  DateTime LastGainRewardTime;
  DateTime LastDailyRewardGainTime;
  DateTime LastSignInTime;
  DateTime LastOpenGiftTime;
  DateTime LastRotateTime;
  DateTime LastGetTimeMoney;
  DateTime LastGetTimeCoins;
  /// For each box slot: the box's level or 0, when its timer started, and the seconds taken off it.
  std::vector<int> BoxList;
  std::vector<DateTime> LastGetBoxTime;
  std::vector<float> BoxReduceTime;
  /// For each day: -1 not open, 0 claimable, 1 signed.
  std::vector<int> SignInStatus;
  int SignInFreshTime = 0;
  int SignInTimes = 0;
  bool HaveSignInFirst = false;
  int Show5Gift = 0;
  bool needShowNewPlayerPrize = false;
  int GetSilverVip = 0;
  int GetGoldVip = 0;

  // What has been seen and done
  bool FirstEnterGame = false;
  int EnterSkillPanel = 0;
  int EnterWeaponPanel = 0;
  bool NeedShowEnterAd = false;
  int LevelUpBuyTime = 0;
  int PropTimes = 0;
  bool NeedShowTutorial = false;
  bool SelectSkillTutorial = false;
  bool needToShowMark = false;
  bool HaveSendDeep = false;
  bool HaveClickHeroButton = false;
  bool ShowSettingTeach = false;
  bool isopenGuide = false;
  int ShowAdTimes = 0;
  std::string nowCountry;

  /// The lists, texts and records that the file holds as null. They read as empty.
  std::set<std::string, std::less<>> absent;

  /// In the file's order.
  void Properties(auto& property) {
    VISIT_FIELDS(
        property, BGMMute, AudioMute, ShockOff, BgmVolume, EffectVolume, wave, mainWeaponID, subWeaponID,
        Mouselimit, PlayerMoney, PlayerWeaponList, PlayerLevel, PlayerExp, MissionSNumList, SkillLevelList,
        SkillPool, WeaponLevelList, WeaponCardNumList, SkillCardNumList, FirstEnterGame, LastGainRewardTime,
        LastDailyRewardGainTime, LastSignInTime, LastOpenGiftTime, LastRotateTime, LastGetBoxTime,
        ReviveGoldCoins, EnterSkillPanel, EnterWeaponPanel, NeedShowEnterAd, SignInStatus, SignInFreshTime,
        FightPower, PlayerAvatar, playerProp, BoxList, HaveSignInFirst, LevelUpBuyTime, PropTimes,
        BoxReduceTime, LastAddRankPower, PlayerName, LastRank, SignInTimes, HaveBuySkill3,
        AddWeaponPowerLevel, HaveGet3SReward, NeedShowTutorial, EquipSaveDatas, QualityLevel,
        SelectSkillTutorial, NewNewSkill, NewNewWeapon, needToShowMark, Show5Gift, needShowNewPlayerPrize,
        HeroSkills, HeroGuns, HeroNowEquipGunID, wave_Hero, HeroSNumList, HaveGet3SReward_hero, WaveDiff,
        WaveDiffNormal, HaveSendDeep, HaveClickHeroButton, GunsKillNumList, ShowSettingTeach, isopenGuide,
        ShowAdTimes, nowCountry, PropLevel, GetSilverVip, GetGoldVip, NextMissionTarget, NowMissionTarget,
        FullTiLiTime, Player_TiLi, LastGetTimeMoney, LastGetTimeCoins);
  }
};

/// The shared record, for short.
inline SaveData& Save() { return SaveData::Instance(); }

}  // namespace game
