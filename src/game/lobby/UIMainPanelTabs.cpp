/*
 * Switches the lobby's tabs and keeps the numbers on their badges. A press goes through OpenTab,
 * which pushes the tab's page, and then through SetBtnClick, which redraws the row and broadcasts
 * the closing events of the other pages. `kPages` ties each tab to its page and event. Badge
 * counts come from marks in the save or, for the Money tab, from two flags that timed routines
 * raise.
 */
#include <algorithm>

#include "game/core/AudioMananger.h"
#include "game/lobby/UIMainPanel.h"
#include "game/ui/UIEventListener.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

using engine::Ref;

struct Page {
  TaggleEnum tab;
  UIPanelType panel;
  EventTypeEnum close;
};

/// In the order in which they are told to close.
constexpr Page kPages[] = {
    {TaggleEnum::Shop, UIPanelType::UIMoneyPanel, EventTypeEnum::NewCloseMoney},
    {TaggleEnum::MainContent, UIPanelType::UIMainContentPanel1, EventTypeEnum::NewCloseMainContent},
    {TaggleEnum::Weapon, UIPanelType::UIWeaponPanel, EventTypeEnum::TutorialOutCloseWeapon},
    {TaggleEnum::Skill, UIPanelType::UIShopPanel, EventTypeEnum::NewCloseSkill},
    {TaggleEnum::Prop, UIPanelType::UIPropPanel, EventTypeEnum::NewCloseProp},
};

// Every tab needs a row in `kPages`, since the search result is used without a check.
UIPanelType PanelOf(TaggleEnum tab) {
  return std::find_if(std::begin(kPages), std::end(kPages),
                      [tab](const Page& page) { return page.tab == tab; })
      ->panel;
}

engine::Image& FaceOf(const Ref<engine::Button>& tab) { return *tab->Owner().Get<engine::Image>(); }
engine::Text& LabelOf(const Ref<engine::Button>& tab) { return *tab->Owner().Child(0)->Get<engine::Text>(); }

int CountMarks(const std::vector<int>& marks) {
  // Counts the entries that are not zero: {0, 1, 1, 0} gives 4 - 2 = 2.
  return static_cast<int>(std::ssize(marks) - std::count(marks.begin(), marks.end(), 0));
}

void DrawBadge(const Ref<engine::Image>& badge, engine::Text& number, int count) {
  engine::Show(badge, count > 0);
  number.text = std::to_string(count);
}

}  // namespace

void UIMainPanel::SetBtnChild() {
  // The template draws the Stage tab as selected and the others as not.
  Sprite_Btn_Click = FaceOf(btn_Stage).sprite;
  // Both looks are read before the loop below, which paints over them.
  Sprite_Btn_No = FaceOf(btn_Weapon).sprite;
  Color_Btn_Click = LabelOf(btn_Stage).color;
  Color_Btn_No = LabelOf(btn_Weapon).color;
  for (const Page& page : kPages) {
    DrawTab(page.tab, false);
    BindClick(ButtonOf(page.tab), [this, tab = page.tab] { OpenTab(tab); });
  }
}

// A request for a certain tab is good for one entry; the next one starts on the main page again.
void UIMainPanel::ComputeEnterOpen() { OpenTab(std::exchange(Hub().Taggle, TaggleEnum::MainContent)); }

void UIMainPanel::OpenTab(TaggleEnum tab) {
  const bool isStage = tab == TaggleEnum::MainContent;
  if (!isStage) PlaySound(DBMusic::Click);
  if (!isStage && tab != TaggleEnum::Prop) FailTipsPar->Stop();
  // Compares the previous page with the new one while storing the new one.
  const bool isAnotherPage = std::exchange(NowPanelType, PanelOf(tab)) != PanelOf(tab);
  // The main page is pushed even if it is already the current one, because `NowPanelType` starts
  // with it and the first opening would otherwise show nothing.
  if (isStage || isAnotherPage) UIManager::Instance().PushPanel(PanelOf(tab));
  SetBtnClick(tab);
}

void UIMainPanel::SetBtnClick(TaggleEnum tab) {
  // `selectedTab` is empty at first, so the first call always draws. It is updated before the
  // broadcasts, because LeaveWeaponsForTutorial listens to one of them and would open another tab
  // if it still found Weapon here.
  if (std::exchange(selectedTab, tab) == tab) return;
  for (const Page& page : kPages) {
    DrawTab(page.tab, page.tab == tab);
    if (page.tab != tab) EventCenter::Broadcast(page.close);
  }
}

void UIMainPanel::DrawTab(TaggleEnum tab, bool selected) {
  FaceOf(ButtonOf(tab)).sprite = selected ? Sprite_Btn_Click : Sprite_Btn_No;
  LabelOf(ButtonOf(tab)).color = selected ? Color_Btn_Click : Color_Btn_No;
}

Ref<engine::Button> UIMainPanel::ButtonOf(TaggleEnum tab) const {
  // The order must match the numeric values of `TaggleEnum`; `at` throws for a value past the end.
  return std::array{btn_Stage, btn_Weapon, btn_Shop, btn_Prop, btn_Money}.at(static_cast<size_t>(tab));
}

void UIMainPanel::ComputeRedPoint() {
  DrawBadge(image_WeaponRed, *text_WeaponRed, a = CountMarks(Save().NewNewWeapon));
  DrawBadge(image_SkillRed, *text_SkillRed, b = CountMarks(Save().NewNewSkill));
}

void UIMainPanel::ChangeRed(bool weapon, bool removeall) {
  // The saved marks are cleared too, or the next ComputeRedPoint would bring the badge back.
  if (weapon && removeall) std::fill(Save().NewNewWeapon.begin(), Save().NewNewWeapon.end(), 0);
  if (weapon) {
    DrawBadge(image_WeaponRed, *text_WeaponRed, a = removeall ? 0 : a - 1);
  } else {
    DrawBadge(image_SkillRed, *text_SkillRed, removeall ? 0 : --b);
  }
}

engine::Routine UIMainPanel::waitToComputeRed(DateTime SaveData::*lastClaim, double seconds,
                                              bool UIMainPanel::*due) {
  // The time since the claim is taken from the clock, so time away from the lobby counts. The
  // badge may appear up to 30 seconds late.
  constexpr float kPollSeconds = 30;
  DrawMoneyBadge();
  while (DateTime::Now().SecondsSince(Save().*lastClaim) < seconds) co_await engine::Seconds(kPollSeconds);
  this->*due = true;
  DrawMoneyBadge();
}

// 1 stands for the free money and any other number for the daily box.
void UIMainPanel::ClosePointOutside(int num) {
  (num == 1 ? isOver : isDailyOver) = false;
  DrawMoneyBadge();
}

// Each flag adds one, so the badge shows 1 or 2, or is hidden at 0.
void UIMainPanel::DrawMoneyBadge() { DrawBadge(image_RedPoint, *text_Red, isOver + isDailyOver); }

}  // namespace game
