/*
 * Drives the stage page's gun picker, side buttons, badges and battle start. The first entry
 * builds the stage items and stat rows; every entry then redraws the main gun and checks the timed
 * badges. Button presses and events lead to the same few refresh methods, which read the save and
 * the hub. The main gun's id is kept in the save, while gunDatasIndex and ShowGunIndex are only a
 * browsing list rebuilt from it.
 */
#include "game/lobby/UIMainContentPanel.h"

#include <algorithm>

#include "engine/scene/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioMananger.h"
#include "game/core/ResourceMananger.h"
#include "game/hub/MediumManager.h"
#include "game/lobby/BattleStart.h"
#include "game/lobby/GunStats.h"
#include "game/lobby/RankReward.h"
#include "game/ui/UIEventListener.h"
#include "game/ui/UIManager.h"

namespace game {

using engine::Ref;
using Event = EventTypeEnum;

void UIMainContentPanel::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, LevelIconParent, LevelIconParent2, LevelImage1, LevelImage2, text_Mission1,
               text_Mission2, text_Title);
  VISIT_FIELDS(field, LevelItem, SuperBoxBg, sprite_UnPass, sprite_Pass, sprite_Box);
  VISIT_FIELDS(field, btn_Left, btn_Right, btn_StartGame, btn_WeaponLeft, btn_WeaponRight);
  VISIT_FIELDS(field, btn_Sign, btn_Prize, btn_Rank, btn_Lucky, btn_Mission, btn_BuyWeapon, btn_TImeGain,
               btn_Chapter1, btn_Chapter2);
  VISIT_FIELDS(field, image_Gun, image_SignInRed, LoadToBattlePanel, text_Name, text_SignInRed, PropParent,
               PropItem);
  VISIT_FIELDS(field, RotateRedPoint, RankRedPoint, TaskRedPoint, LuckyRedPoint, VipRedPoint, TimeRedPoint,
               TiLiManager);
}

void UIMainContentPanel::Entered() {
  // Built once only, or each return to the page would add the items and rows again. AddWeaponProp
  // has to run before ShowGunInfo, which indexes the rows it creates.
  if (OpenTime++ == 0) {
    AddLevelItem();
    FreshRankRedPoint(IsRankRewardDue());
    AddWeaponProp();
  }
  ShowGunInfo(Save().mainWeaponID);
  TiLiManager->Enter();
  FreshGunIndex();
  // On every entry, since a change of tab ends the routine.
  Restart("waitToGetSignInRed", waitToGetSignInRed());
}

void UIMainContentPanel::Started() {
  events.Listen(Event::NewCloseMainContent, {this, &UIMainContentPanel::ClosePanel});
  events.Listen(Event::FreshSignInRed, {this, &UIMainContentPanel::FreshSignInRedPoint});
  events.Listen(Event::FreshRotateRed, {this, &UIMainContentPanel::FreshRotateRedPoint});
  events.Listen(Event::FreshRankRed, {this, &UIMainContentPanel::FreshRankRedPoint});
  events.Listen(Event::OutUseSuperWeapon, {this, &UIMainContentPanel::OutChangeWeapon});
  // New cards may have brought a gun.
  events.Listen(Event::NewSkillRedPoint, {this, &UIMainContentPanel::FreshGunIndex});
  BindClick(btn_Left, [this] { LeftAndRight(true); });
  BindClick(btn_Right, [this] { LeftAndRight(false); });
  BindClick(btn_WeaponLeft, [this] { WeaponLeftAndRight(true); });
  BindClick(btn_WeaponRight, [this] { WeaponLeftAndRight(false); });
  BindClick(btn_StartGame, [this] { StartGame(); });
  BindSideButtons();
  Decorate();
}

// Describes each side button as a row of a table and binds them all in one loop. A row with `seen`
// must also have a badge, since the badge is used without a check.
void UIMainContentPanel::BindSideButtons() {
  struct Way {
    Ref<engine::Button> button;
    UIPanelType panel;
    /// Hidden by the first press; with `seen`, for the rest of the run.
    Ref<engine::Object> badge;
    bool* seen = nullptr;
    bool clicks = false;
  };
  const Way ways[] = {
      {btn_Sign, UIPanelType::UISignInPanel},
      {btn_Prize, UIPanelType::UIPrizePanel},
      {btn_Rank, UIPanelType::UIRankListPanel},
      {btn_Mission, UIPanelType::UIMissionPanel, TaskRedPoint},
      {btn_Lucky, UIPanelType::UILuckyCardPanel, LuckyRedPoint, &Hub().RedPoint[0]},
      {btn_BuyWeapon, UIPanelType::UIVipGiftPanel, VipRedPoint, &Hub().RedPoint[1], true},
      {btn_TImeGain, UIPanelType::UITimeGainPanel, TimeRedPoint, &Hub().RedPoint[2], true},
      {btn_Chapter1, UIPanelType::UIAddMoneyPanel},
      {btn_Chapter2, UIPanelType::UIAddMoneyPanel},
  };
  for (const Way& way : ways) {
    // The flags live in the hub, so a badge already dismissed stays hidden when the page is built
    // again.
    if (way.seen) way.badge->SetActive(!*way.seen);
    // Captured by value, because the table is gone by the time a button is pressed.
    BindClick(way.button, [way] {
      if (way.seen) *way.seen = true;
      if (way.badge) engine::Hide(way.badge);
      if (way.clicks) PlaySound(DBMusic::Click);
      UIManager::Instance().PushPanel(way.panel);
    });
  }
}

void UIMainContentPanel::Decorate() {
  for (const engine::Tween& sway :
       {tween::Scale(SuperBoxBg, 1.2f, 1), tween::LocalMoveX(btn_Right->Owner().Child(0), 10, 1),
        tween::LocalMoveX(btn_Left->Owner().Child(0), -10, 1)}) {
    // Each tween runs one second out and one second back, without end.
    sway.Linear().Loops(engine::Tween::kForever, engine::Loop::BackAndForth);
  }
}

void UIMainContentPanel::ClosePanel() {
  PopSelf();
  engine::Hide(this);
}

void UIMainContentPanel::StartGame() {
  Save().Player_TiLi = TiLiManager::kFullStamina;
  PlaySound(DBMusic::Click);
  // Set before the fade, whose end leaves for the stage selected in the hub.
  Hub().SelectWave = selectWave;
  FadeToBattle(LoadToBattlePanel);
}

void UIMainContentPanel::AddWeaponProp() {
  for (const PropSpriteType stat : engine::AllOf<PropSpriteType>()) {
    const int i = static_cast<int>(stat);
    // The template serves as the first row and the others are cloned from it. Row order follows
    // PropSpriteType, which must match the order of StatsOf.
    const Ref<engine::Object> row = i == 0 ? PropItem : PropItem->Clone(PropParent);
    const Ref<engine::Text> number = row->Get<engine::Text>("PowerText/NumText");
    // The reference holds only until the next emplace_back may move the list, so it is not kept
    // beyond this pass.
    const PropWeapon& prop = PropList.emplace_back(PropWeapon{row->Get<engine::Image>("Icon"),
                                                              number->Owner().Child(0)->Get<engine::Text>(),
                                                              number, row->Get<engine::Slider>("Slider")});
    prop.ImageIcon->sprite = ResourceMananger::GetPropSprite(i);
    prop.ImageIcon->SetNativeSize();
    prop.TextName->text = "Prop:";
  }
}

// Collects the owned guns in table order and finds the main one among them. With guns 1, 4 and 7
// owned and 4 as the main gun, the index is 1; a main gun not in the list gives -1.
void UIMainContentPanel::FreshGunIndex() {
  gunDatasIndex.clear();
  for (const GunData& gun : MyGame::Instance().m_gunData) {
    if (Save().HasGun(gun.ID)) gunDatasIndex.push_back(gun.ID);
  }
  const auto main = std::find(gunDatasIndex.begin(), gunDatasIndex.end(), Save().mainWeaponID);
  ShowGunIndex = main == gunDatasIndex.end() ? -1 : static_cast<int>(main - gunDatasIndex.begin());
}

void UIMainContentPanel::WeaponLeftAndRight(bool Left) {
  const int count = static_cast<int>(gunDatasIndex.size());
  // Without guns there is nothing to show, and the remainder below would divide by 0.
  if (count == 0) return;
  // Wraps at both ends. With three guns, left from 0 gives 2 and right from 2 gives 0; from -1,
  // left gives the last gun and right the first.
  ShowGunIndex = Left ? (ShowGunIndex <= 0 ? count : ShowGunIndex) - 1 : (ShowGunIndex + 1) % count;
  // The assignment saves the new main gun and hands its id on in one step.
  ShowGunInfo(Save().mainWeaponID = gunDatasIndex[ShowGunIndex]);
}

void UIMainContentPanel::OutChangeWeapon(int num) {
  FreshGunIndex();
  ShowGunInfo(Save().mainWeaponID = num);
}

// Gun ids count from 1, while the saved level lists count from 0, hence num - 1.
void UIMainContentPanel::ShowGunInfo(int num) {
  const GunData& gun = *GunDataManager::GetGunInfo(num);
  image_Gun->sprite = ResourceMananger::GetWeaponSprite(num);
  text_Name->text = gun.Name;
  const auto stats = StatsOf(gun, Save().WeaponLevelList.at(num - 1));
  // Needs a row for each of the four stats, so AddWeaponProp must have filled PropList.
  for (size_t i = 0; i < stats.size(); ++i) {
    PropList[i].TextNum->text = stats[i].text;
    PropList[i].SliderNum->SetValue(stats[i].share);
  }
  const std::string bonus = StrengthBonusText(stats[0], Save().AddWeaponPowerLevel.at(num - 1));
  // The bonus goes into the text of the number's parent, with a space before it, as in " +6.0". An
  // empty bonus is written too, which clears that of the gun shown before.
  PropList[0].TextNum->Owner().Parent()->Get<engine::Text>()->text = bonus.empty() ? bonus : " " + bonus;
}

engine::Routine UIMainContentPanel::waitToGetSignInRed() {
  Hub().GetRealTime();
  // The badges compare against the current time, so they wait until the hub reports that it has
  // been fetched.
  co_await engine::Until([] { return Hub().HaveGetTime; });
  // Ends without touching either badge.
  if (Hub().NoContent) co_return;
  // Has to be set before FreshRotateRedPoint, which reads it.
  OfflineHours = DateTime::Now().WholeHoursSince(Save().LastRotateTime);
  FreshSignInRedPoint();
  FreshRotateRedPoint(false);
}

void UIMainContentPanel::FreshSignInRedPoint() {
  text_SignInRed->text = "1";
  // Shown once at least one whole day has passed since the last sign-in.
  engine::Show(image_SignInRed, DateTime::Now().WholeDaysSince(Save().LastSignInTime) > 0);
}

void UIMainContentPanel::FreshRotateRedPoint(bool Close) {
  // True hides the badge whatever the hours. False shows it from 12 hours on; with 5 hours, it
  // leaves the badge as it is.
  if (Close || OfflineHours >= kFreeSpinHours) RotateRedPoint->SetActive(!Close);
}

}  // namespace game
