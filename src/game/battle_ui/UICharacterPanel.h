#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle_ui/SkillButton.h"
#include "game/core/EventCenter.h"
#include "game/hub/MediumManager.h"
#include "game/ui/UIBase.h"

namespace game {

class CharacterControllerr;

/// The battle's HUD. It also runs the battle from the player's side: the choice of skills, the intro, the
/// release of the waves, and every way of ending.
///
/// Each concern below has a source file of its own, named after it.
class UICharacterPanel final : public UIBase {
 public:
  static constexpr int kSlots = 3;
  /// Canvas units of dragging that turn the view by `limit` degrees, sideways and upwards.
  static inline const engine::Vec2 kLookStroke{120, 160};

  void Fields(engine::FieldVisitor& field) override;
  void OnEnter() override;
  void ResetData(int count) override;

  /// Early in the campaign, every other time, offers a gun that the player lacks for this battle.
  void InitTryWeapon();

  engine::Ref<engine::Button> btn_Fire, btn_Reload, btn_Zoom, btn_Exchange, btn_Pause;
  std::array<engine::Ref<engine::Button>, kSlots> btn_Skill;
  std::vector<engine::Ref<engine::Button>> btn_HeroSkill;
  engine::Ref<engine::Button> btn_BuySkill, btn_DontBuyl;
  engine::Ref<engine::Button> btn_Coins, btn_WatchAds, btn_UpSkill, btn_UpWeapon;
  engine::Ref<engine::Object> GetTryWeapon;

  /// The look sensitivity.
  float limit = 10;
  /// Which slots are ready.
  std::array<bool, kSlots> canUse{true, true, false};

 private:
  using CanvasGroup = engine::CanvasGroup;
  using Image = engine::Image;
  using Object = engine::Object;
  using Routine = engine::Routine;
  using Slider = engine::Slider;
  using Text = engine::Text;
  using Vec3 = engine::Vec3;
  template <class T>
  using Ref = engine::Ref<T>;

  /// How far boxes slide to get out of sight.
  static inline const Vec3 kShortSlide{500, 0, 0}, kLongSlide{1000, 0, 0};

  // Life cycle

  void Created() override;
  void Started() override;
  void Frame() override;
  void PhysicsStep() override;
  void Destroyed() override;

  void WriteCaptions();
  void Listen();
  void SetFrogInfo() const;
  /// No menu is open, the intro and the choice of skills are over, and the fort stands.
  bool IsFighting() const;
  bool IsHero() const { return Mode == ModeType::Hero; }

  ModeType Mode = ModeType::Mission;
  Ref<CharacterControllerr> character;
  Subscriptions events;
  Ref<Object> UICanvas, HeroKuang;
  /// Covers the screen at both ends of the battle.
  Ref<Image> Image_WakeUp;

  // Intro

  Routine waitToOpenSelectPanel();
  void SetDelayToInit();
  Routine ShowStageCaption();
  Routine ShowMissionBanner();
  static void SoundAlarm();
  Routine waitToShowTips();
  Routine waitToShowSettingTeach();

  Ref<CanvasGroup> image_NowLevel, TeachSetting;
  Ref<Object> TaskTips, TeachPool;
  Ref<Image> RedPoint;
  Ref<Text> text_NowLevel, text_Task, text_NowTask, text_HeroTip, text_Tips;
  std::array<Ref<Text>, 3> text_TeachTips;

  // Ending

  enum class Ending { AllKilled = 1, PlayerDead = 2, Support = 4 };

  Routine waitToChangeSlider();
  float KillRatio() const;
  Routine waitToShowSupport();
  void CountSupportDown();
  Routine waitToEndTheScene();
  void JumpToBalance(Ending i);
  void JumpToMain();
  Routine WaitToLoadScene(std::string name, float time);
  engine::Tween CoverScreen(float seconds);

  /// Summoned ones included.
  int TotalZombieCount = 0;
  int DeadZombieCount = 0;
  bool DidntShowSupport = true;
  bool canSupportReduceTime = false;
  float needwaitTime = 0;
  Ref<Object> SupportTimeObj;
  Ref<Text> text_SupportTitle, text_SupportTime;
  Vec3 SupportTimePos;

  // Controls

  Routine waitToAddListener();
  void PullTrigger();
  void ReleaseTrigger();
  void RestartShot();
  Routine Shot();
  static void Pause();
  void CloseButtonPanel(bool shown) { engine::Show(buttonPanel, shown); }
  void SetLimit();
  void Look();
  void TurnView(engine::Vec2 drag) const;

  Ref<Object> buttonPanel;
  /// 0 until the look finger has begun to move.
  int downTime = 0;

  // Status

  void InitBars();
  void ShowNowBullet(int rounds) { text_NowBullet->text = std::to_string(rounds); }
  void ShowNowBulletString(const std::string& rounds) { text_NowBullet->text = rounds; }
  void ShowTotalBullet(int rounds);
  void ShowHp(float ratio);
  void ShowReduceFortHp(float ratio);
  /// Brings a bar to the value a moment after its partner.
  static void Follow(const Ref<Slider>& bar, float value);
  /// The flash of a heal.
  void AddHp();

  Ref<Slider> HpSlider, HpSliderSlow, DefenceSlider, DefenceSliderSlow, MissionSlider, MissionSliderSlow;
  Ref<Text> text_Total, text_NowBullet, text_Defence, text_NowMission, text_Percentage;
  Ref<Image> Image_Avatar, Image_AddHp, gunInHand;
  Ref<engine::ParticleSystem> AddHp_Particle;
  engine::Tween colorTween;

  // Skills

  /// The timed skills that show what is left of them.
  enum Display { kBulletInfinite, kDoubleMoney, kDoubleFire, kDisplays };

  void PrepareSlots();
  void SetSkillImage(int slot);
  void PressSlot(int slot);
  void Skill(int slot);
  /// `id` is what the controller knows the skill by. False for a throw that the hands cannot make.
  bool Release(const SkillData& MySkill, int id);
  bool CanThrow() const;
  void Heal(float share);
  Routine waitSkillCD(int slot, float SkillCdtime);
  Routine WaitToShowCdOkImage(int index);
  void ShowDuration(Display display, const SkillData& skill);
  Routine waitSkillLength(Display display, float seconds);
  Routine waitToShowDoubleMoney();
  static int LevelOf(const SkillData& skill) { return Save().SkillLevelList.at(skill.ID - 1); }

  std::array<SkillButton, kSlots> slots;
  std::array<Ref<CanvasGroup>, kDisplays> Image_SkillShow;
  std::array<Ref<Text>, kDisplays> text_SkillShow;
  std::array<Ref<engine::ParticleSystem>, kDisplays> particleSystems;
  Ref<Text> text_doubleMoney;
  Ref<CanvasGroup> image_Cash;

  // Offers: the third slot, the help skill and the gun on trial

  void OfferSkill3();
  void Buyskill3();
  void GetRandomSkill();
  void GiveupBuySkill3();
  void OpenHpSkill();
  Routine WithdrawHelpLater();
  void WithdrawHelp();
  void BuyHelp();
  void NewMethod();
  Routine WaitToCloseTryWeapon();
  void TryWeapon();
  void CloseTryWeapon();
  /// Writes the player's gold into the page's "Purse", and dims the button unless it can be paid for.
  static void ShowPurse(const Object& page, engine::Button& purchase, bool affordable);

  Ref<Object> skill3Add, BuySkillPanel;
  Ref<Text> text_BuySkillTitle, text_BuySkillContent, text_BuySkillYes, text_BuySkillNo;
  Ref<engine::Button> Image_HpSkill;
  Ref<Image> SkilIcon, SuperHelpImage;
  /// The first is the heal; any other is the air strike.
  std::vector<engine::Asset<engine::Sprite>> Skillsprites;
  int skillindex = 0;
  Vec3 TryWeaponInitPos;
  int randomRealid = 0;
  bool HaveClickNo = false;

  // Revive

  void Fall();
  Routine waitToOpenRevivePage();
  int RevivePrice() const;
  bool CanPayRevive() const { return Save().ReviveGoldCoins > RevivePrice(); }
  void UseReviveCoins();
  static void WatchToRevive();
  void CallBackRevive(bool isCoins);
  void Quit(TaggleEnum i);

  Ref<Object> RevivePage;
  Ref<Text> text_ReviveTitle, CoinsText;
  /// From the fall until a revive.
  bool HaveFail = false;
  /// The revive pages shown so far, and the factor of the next price.
  int ReviveTime = 0;
  int BeiIndex = 1;

  // Hero

  void BuildHeroSkills();
  void ShowHeroStock(int index);
  void HerSkill(int index);
  /// The wait that keeps this skill from being used again; null for one that has none.
  float* HeroLockOf(SkillType skill);
  void FreshHeroInfoBullet(int num, int total, int id);
  void GetHeroInfoShow(int id, bool weapon);
  void AddWeapon(int id, int rounds);
  void AddSkill(int id, int count);
  Routine waitToCloseGetheroPanel();
  void SetNobulletOpen();
  Routine waitNoBulletClose();

  Ref<Object> HeroSkillPoll, HeroInfo, GetHeroInfo;
  std::vector<SkillButton> heroButtons;
  float WaitHeroWuDiTime = 0, WaitHeroDoubleFireTime = 0;
  Ref<Text> text_HeroTotalBullet, text_Nobullet;
  /// The pick-up banner's frame for a skill, and for a weapon.
  std::array<engine::Asset<engine::Sprite>, 2> BoxColorSprite;
  Ref<CanvasGroup> NoBulletBg;
  Vec3 GetHeroInfoOriginalPos, NoBulletPos;
};

}  // namespace game
