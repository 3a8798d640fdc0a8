#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "game/core/MonoSingleton.h"
#include "game/data/LevelData.h"
#include "game/data/Lookups.h"
#include "game/data/SaveData.h"
#include "game/hub/ModeType.h"
#include "game/hub/RewardCode.h"

namespace game {

class BoxPoolItem;

enum class Difficult { difficult1, difficult2 };
/// The lobby's tabs.
enum class TaggleEnum { MainContent, Weapon, Skill, Prop, Shop };
enum class LanguageManager { IsChinese, IsForeigner, IsNo };
enum class LanguageType {
  Chinese,
  English,
  Brazil,
  TChinese,
  Korean,
  Japanese,
  German,
  French,
  Russian,
  Spain
};

/// The game hub: what all scenes and screens share, and the front of the outside services.
class MediumManager final : public MonoSingleton<MediumManager> {
 public:
  void Fields(engine::FieldVisitor& field) override;

  // Money, gold and fight power. Nothing here checks the balance: callers do. Totals stop at an int's limits.

  /// With `needAddFight`, every full 100 spent raises the fight power by 1.
  void AddPlayerMoney(int money, bool needFresh, bool needAddFight);
  /// With `needAddPower`, every full 10 spent raises the fight power by 1.
  void AddPlayerGold(int gold, bool needFresh, bool needAddPower);
  /// Shows the pop-up that counts up to the new fight power.
  void ShowPowerFight();
  int GetRankNum() const;

  // Prices

  /// Fills `vs` with a rising curve: the last entry is (1 - ss) of total / chu, each earlier one (1 - ss) of
  /// the next.
  static void GetNeed(int total, std::vector<int>& vs, float chu, float ss);

  /// By the present level; `weaponNeed` first by gun id less one.
  std::vector<int> SkillNeed;
  std::vector<std::vector<int>> weaponNeed;
  std::vector<int> PropNeed;
  std::vector<int> AddPowerPostList;

  // Equipment

  /// Files a new piece, at its row's values, in the first empty entry of the record.
  static void AddNewEquip(int itemId, int itemStar);

  // The battle

  /// Clears the totals of the last battle.
  void RecoverAward();

  int SelectWave = 0;
  ModeType now_Mode = ModeType::Mission;
  Difficult difficult = Difficult::difficult1;
  int shotDieCount = 0;
  int headCount = 0;
  int ZombieMoney = 0;
  int DoubleMoney = 0;
  int shotAwared = 0;
  /// The fort's share of its health at the end.
  float FinalHp = 0;
  /// The winning shot has started the kill camera.
  bool IAmWinner = false;
  bool IsDoubleMoney = false;
  bool IsSlowCamera = false;
  /// A settings or picker page is open; the controls pause.
  bool isSetting = false;
  bool HaveSelectSkill = false;
  /// When the battle's HUD started, and when the lobby started the stage.
  DateTime LastEnterTime;
  DateTime _gamestarttime;
  /// The Hero mode's skill stock.
  static constexpr std::array<int, 8> Change = {1, 2, 6, 7, 8, 9, 10, 11};

  // The lobby and its rewards

  /// Adds the four-star guns that the player has to `Fourgun`; false while there are none.
  bool ComputeStar();
  /// Reads the time into `NowTime`; `HaveGetTime` tells when it is there.
  void GetRealTime();

  TaggleEnum Taggle = TaggleEnum::MainContent;
  /// The level of the box to open, and how many more follow it; below 0 means none.
  int OpenWhitchBox = 0;
  int BuyManyBox = -1;
  /// The level of the box won in the last battle, or 0.
  int BoxNumLevel = 0;
  engine::Ref<game::BoxPoolItem> BoxPoolItem;
  bool isOpenBoxPanel = false;
  /// How far the lobby's entry dialogs have come in this run.
  enum EntryStep { kGiftPassed, kSignInClosed, kWheelClosed };
  std::array<bool, 3> OpenFirstPanel{};
  /// The stage page's badges that were already seen in this run.
  std::array<bool, 4> RedPoint{};
  bool needShowStageReward = false;
  bool NeedShowAd = true;
  bool FailedTips = false;
  bool CanUpdateSkill = true;
  /// The slot that the next chosen skill goes to.
  int SkillFill = 0;
  std::map<int, engine::Ref<engine::Object>> SkillDic;
  std::array<engine::Asset<engine::Sprite>, 2> SkillSprite;
  int LastFightPower = 0;
  /// The chapter on the stage page.
  int NowStage = 0;
  int lastWave = 0;
  int lastHeroWave = 0;
  /// The tutorial's step, and its signal that the lobby is back on its main page.
  int now_Step = 0;
  bool ReturnMain = false;
  std::vector<Row<GunData>> Fourgun;
  bool HaveGetTime = false;
  bool NoContent = true;
  DateTime NowTime;

  // Videos

  /// Shows a rewarded video if one is ready; watched to the end, it pays what `WhitchAds` names.
  void ShowVideo();
  void ShowVideo(RewardCode reward);
  /// Passes every second request on.
  void ShowInterstitial();

  RewardCode WhitchAds = RewardCode::None;
  /// What the chapter bonus and the idle income offer for a video.
  int ChapterMoney = 0;
  int ChapterGold = 0;
  int TimeMoney = 0;
  int TimeCoins = 0;
  /// The network time that the idle income was computed for.
  DateTime CNowTime;

  // Texts

  static const std::string& NeedShowString(const LanguageData& language) { return language.English; }
  static std::string GetRandomName();
  /// The texts are English and the market foreign, whatever the device says.
  void GetSystemLanguage() { GameLanguage = LanguageType::English; }
  void ComputeIpp() { language = LanguageManager::IsForeigner; }
  static bool IsInChina(std::string_view str) { return str == "CN"; }

  /// The next toast's.
  std::string TipsString;
  /// The group "Tips" of the language table, which holds the toasts.
  std::vector<Row<LanguageData>> languageDatasTips;
  LanguageManager language = LanguageManager::IsForeigner;
  LanguageType GameLanguage = LanguageType::Chinese;

  // The device

  bool ComputeNetwork() const;
  void Vibrate(int virbrateTime) const;

  /// The screen's native size.
  int scWidth = 0;
  int scHeight = 0;

  // App events of the social service

  void logLevel(int level) const;
  void LogChoiceSkill(const std::string& Skill) const;
  void LogLockGun(const std::string& gun) const;
  void LogvideoRevive() const;
  void LogCoinsRevive() const;
  void LogVideoReward() const;
  void LogFreeReward() const;
  void LogDailyReward() const;
  void LogEnterLevel() const;
  void LogHelpSkill() const;
  void LogThirdReward() const;

  // Content

  const Class::LevelData& Get() const { return LevelData; }
  engine::Ref<engine::Object> CanvasTransform();
  static engine::Ref<engine::ParticleSystem> CloneParticle(const engine::Ref<engine::ParticleSystem>& origin,
                                                           const engine::Ref<engine::Object>& parent,
                                                           engine::Vec3 pos, engine::Vec3 scale,
                                                           engine::Vec3 euler);

  engine::Ref<engine::Object> PowerFightPanel;
  engine::Asset<engine::Material> Zombie_Shadow;

 private:
  void Created() override;
  void Started() override;
  void ApplicationPaused(bool paused) override;

  /// Brings the loaded record into the shape that the game expects.
  void InitFirstData();
  void BuildPriceCurves();
  void AddPowerPost();
  void ReportActivation() const;
  engine::Routine ReadTime();

  Class::LevelData LevelData;
  int interTime = 0;
};

/// The hub, for short.
inline MediumManager& Hub() { return MediumManager::Instance(); }

}  // namespace game
