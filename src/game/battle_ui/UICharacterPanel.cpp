/*
 * Sets the battle HUD up and drives it frame by frame. Created fixes the mode, writes the captions
 * and subscribes to events; Started then fetches the controller, resets the hub's battle state and
 * launches the routines that tally kills and open the choice of skills. From then on Frame turns
 * the view and PhysicsStep runs the countdowns, both only while IsFighting holds. That check reads
 * the controller, so it relies on Started having stored it.
 */
#include "game/battle_ui/UICharacterPanel.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/render/Atmosphere.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "game/combat/CharacterControllerr.h"
#include "game/core/AudioMananger.h"
#include "game/enemies/ReadWave.h"
#include "game/hub/Texts.h"
#include "game/services/LogServerManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

using engine::Color;
using Event = EventTypeEnum;

constexpr float kWakeUpSeconds = 1.5f;
constexpr int kBattleTunes = 3;

constexpr Color kFogs[] = {Color::FromBytes(53, 83, 111),   Color::FromBytes(81, 84, 90),
                           Color::FromBytes(205, 205, 205), Color::FromBytes(60, 68, 7),
                           Color::FromBytes(104, 152, 161), Color::FromBytes(101, 78, 46)};

/// Where the fog ends on the battlefield with this digit in its scene's name.
struct Sight {
  const char* digit;
  float mission, hero;
};
constexpr Sight kSights[] = {
    {"1", 3490.5f, 1500}, {"2", 3333, 2500}, {"3", 1800, 1111}, {"4", 2622, 2000}, {"5", 2500, 1500}};

void DrawFogColor() {
  // One draw more than there are colours: it leaves the battlefield its own.
  const int index = engine::Random::Index(std::size(kFogs) + 1);
  // With six colours, the draws 0 to 5 pick one, and 6 fails this test and changes nothing.
  if (index < std::ssize(kFogs)) engine::Atmosphere::Current()->fogColor = kFogs[index];
}

}  // namespace

// Run state such as canUse, HaveFail and ReviveTime is not listed here; it begins with the
// initialisers in the class.
void UICharacterPanel::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, UICanvas, HeroKuang, Image_WakeUp, image_NowLevel, TeachSetting, TaskTips, TeachPool,
               RedPoint, text_NowLevel, text_Task, text_NowTask, text_HeroTip, text_Tips, text_TeachTips,
               SupportTimeObj, text_SupportTitle, text_SupportTime);
  VISIT_FIELDS(field, buttonPanel, btn_Fire, btn_Reload, btn_Zoom, btn_Exchange, btn_Pause);
  VISIT_FIELDS(field, HpSlider, HpSliderSlow, DefenceSlider, DefenceSliderSlow, MissionSlider,
               MissionSliderSlow, text_Total, text_NowBullet, text_Defence, text_NowMission, text_Percentage,
               Image_Avatar, Image_AddHp, gunInHand, AddHp_Particle);
  VISIT_FIELDS(field, btn_Skill, Image_SkillShow, text_SkillShow, particleSystems, text_doubleMoney,
               image_Cash);
  VISIT_FIELDS(field, skill3Add, BuySkillPanel, btn_BuySkill, btn_DontBuyl, text_BuySkillTitle,
               text_BuySkillContent, text_BuySkillYes, text_BuySkillNo, Image_HpSkill, SkilIcon,
               SuperHelpImage, Skillsprites, GetTryWeapon);
  VISIT_FIELDS(field, RevivePage, text_ReviveTitle, CoinsText, btn_Coins, btn_WatchAds, btn_UpSkill,
               btn_UpWeapon);
  VISIT_FIELDS(field, btn_HeroSkill, HeroSkillPoll, HeroInfo, GetHeroInfo, text_HeroTotalBullet,
               text_Nobullet, BoxColorSprite, NoBulletBg);
}

void UICharacterPanel::OnEnter() { engine::Log::Info("进入个人界面"); }

void UICharacterPanel::Created() {
  // Has to come first: IsHero reads this copy, and both the hero set-up below and Listen depend on
  // it.
  Mode = Hub().now_Mode;
  WriteCaptions();
  AddUIMananger();
  engine::Show(Image_WakeUp);
  // The image is hidden once transparent, so CoverScreen has to show it again before fading it
  // back in. CoverScreen also kills the tweens on it first, as this callback could otherwise hide
  // the closing cover.
  tween::Fade(Image_WakeUp, 0, kWakeUpSeconds).Easing(engine::Ease::InQuad).OnComplete([this] {
    engine::Hide(Image_WakeUp);
  });
  if (IsHero()) BuildHeroSkills();
  engine::Show(HeroKuang, IsHero());
  engine::Show(HeroInfo, IsHero());
  // This early, so as to hear of the first magazine, which the controller announces when it starts.
  Listen();
  Run(waitToAddListener());
}

void UICharacterPanel::WriteCaptions() {
  text_Task->text = TextOf("Game", 1);
  // The three tips take rows 5, 6 and 7 of "Game".
  for (int i = 0; i < std::ssize(text_TeachTips); ++i) text_TeachTips[i]->text = TextOf("Game", 5 + i);
  text_Defence->text = TextOf("Game", 8);
  text_SupportTitle->text = TextOf("Game", 10);
  text_Nobullet->text = TextOf("Game", 12);
  HeroKuang->Get<Text>("Text")->text = TextOf("Main", 15);
  text_BuySkillTitle->text = "+1 " + TextOf("BuySkill", 0);
  text_BuySkillContent->text = TextOf("BuySkill", 1);
  text_BuySkillYes->text = TextOf("BuySkill", 2);
  text_BuySkillNo->text = TextOf("BuySkill", 3);
  text_ReviveTitle->text = TextOf("Revive", 0);
}

void UICharacterPanel::Listen() {
  events.Listen(Event::ShowNowBullet, {this, &UICharacterPanel::ShowNowBullet});
  events.Listen(Event::ShowNowBulletString, {this, &UICharacterPanel::ShowNowBulletString});
  events.Listen(Event::ShowTotalBullet, {this, &UICharacterPanel::ShowTotalBullet});
  events.Listen(Event::ShowHp, {this, &UICharacterPanel::ShowHp});
  events.Listen(Event::ShowFortHp, {this, &UICharacterPanel::ShowReduceFortHp});
  events.Listen(Event::SetLimit, {this, &UICharacterPanel::SetLimit});
  events.Listen(Event::CloseButtonPanel, {this, &UICharacterPanel::CloseButtonPanel});
  events.Listen(Event::CallBackRevive, {this, &UICharacterPanel::CallBackRevive});
  events.Listen(Event::HPSkill, {this, &UICharacterPanel::NewMethod});
  events.Listen(Event::OpenHpSKill, {this, &UICharacterPanel::OpenHpSkill});
  events.Listen(Event::M134SetWait, {this, &UICharacterPanel::RestartShot});
  events.Listen(Event::SetFightSkill, {this, &UICharacterPanel::SetSkillImage});
  // The pick-up, hero stock and empty-gun messages are heard in hero mode only. A new event for
  // both modes belongs above this line.
  if (!IsHero()) return;
  events.Listen(Event::HeroGetInfoMove, {this, &UICharacterPanel::GetHeroInfoShow});
  events.Listen(Event::FreshHeroInfoBullet, {this, &UICharacterPanel::FreshHeroInfoBullet});
  events.Listen(Event::ShowHeroNoBullet, {this, &UICharacterPanel::SetNobulletOpen});
}

void UICharacterPanel::Started() {
  DrawFogColor();
  SetFrogInfo();
  // Needed before the kill tally starts, and before Frame or PhysicsStep can get past the menu
  // check in IsFighting.
  character = CharacterControllerr::Instance();
  Hub().isSetting = false;
  // Keeps IsFighting false, and with it looking and the countdowns, until the skills have been
  // chosen.
  Hub().HaveSelectSkill = false;
  Hub().LastEnterTime = DateTime::Now();
  Hub().BoxNumLevel = 0;
  // The total is the divisor in KillRatio, so it is set before waitToChangeSlider runs. Later
  // summons are added to it by ResetData.
  if (ReadWave::_readWave) TotalZombieCount = ReadWave::_readWave->GetEenemyCount();

  // The resting places are read before anything slides, because every later slide is reckoned from
  // them. The pick-up banner then goes 500 units to the left to wait out of sight, so reading its
  // position after that move would lose the place it returns to.
  SupportTimePos = SupportTimeObj->LocalPosition();
  NoBulletPos = NoBulletBg->Owner().LocalPosition();
  GetHeroInfoOriginalPos = GetHeroInfo->LocalPosition();
  GetHeroInfo->SetLocalPosition(GetHeroInfoOriginalPos - kShortSlide);
  PrepareSlots();
  InitBars();
  SetLimit();
  Run(waitToChangeSlider());
  Run(waitToOpenSelectPanel());

  AudioMananger::GetAudioMananger().BGMPlay("BGM" + std::to_string(engine::Random::Between(1, kBattleTunes)));
  Hub().LogEnterLevel();
  if (!IsHero()) LogServerManager::Instance().LogEnterLevel();
}

void UICharacterPanel::SetFrogInfo() const {
  // The first row whose digit occurs anywhere in the scene's name wins, so a name with both 1 and
  // 3 takes row 1. A name with none of the digits keeps the fog end it has.
  for (const Sight& sight : kSights) {
    if (!engine::Contains(engine::Scenes::CurrentName(), sight.digit)) continue;
    engine::Atmosphere::Current()->fogEnd = IsHero() ? sight.hero : sight.mission;
    return;
  }
}

bool UICharacterPanel::IsFighting() const {
  // The hub's flags cover the menu and the choice of skills, MoveComplete covers the intro, and
  // HaveFail covers the time from the fall until a revive. One failing condition is enough to stop
  // both looking and the timers.
  return !Hub().isSetting && character->MoveComplete && !HaveFail && Hub().HaveSelectSkill;
}

void UICharacterPanel::Frame() {
  if (IsFighting()) Look();
}

void UICharacterPanel::PhysicsStep() {
  // Outside the fight the timers stand still rather than run out, so an open menu uses up neither
  // the support countdown nor a hero skill's lock.
  if (!IsFighting()) return;
  if (canSupportReduceTime) CountSupportDown();
  // Both waits stop at exactly 0 instead of going negative. They run side by side, so one skill's
  // lock does not hold up the other's.
  for (float* wait : {&WaitHeroWuDiTime, &WaitHeroDoubleFireTime})
    *wait = std::max(*wait - engine::Time::kPhysicsStep, 0.f);
}

void UICharacterPanel::Destroyed() { UIManager::Instance().ClearStack(); }

}  // namespace game
