/*
 * Lists the missions with their progress and pays out their rewards. Counts and targets live in
 * the save, and a row's index is also its index in `kMissions`, the emblems and both saved lists.
 * The rows are built on the first entry and redrawn on each one; a claim pays, raises the target
 * and redraws its own row.
 */
#include "game/lobby/UIMissionPanel.h"

#include <fmt/format.h>

#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/AudioMananger.h"
#include "game/core/EventCenter.h"
#include "game/core/Numbers.h"
#include "game/core/ResourceMananger.h"
#include "game/hub/MediumManager.h"
#include "game/lobby/Upgrades.h"
#include "game/ui/UIEventListener.h"

namespace game {
namespace {

using engine::Image;
using engine::Object;
using engine::Text;

struct Mission {
  /// Formatted with the count and the target.
  const char* MissionDes;
  int reward;
  int kind;
};

constexpr Mission kMissions[UIMissionPanel::kMissionCount] = {
    {"Passed Level ({0}/{1})", 100, kMoneyKind},
    {"Upgrade weapons ({0}/{1})", 150, kMoneyKind},
    {"Upgrade skills ({0}/{1})", 150, kMoneyKind},
    {"Upgrade attributes ({0}/{1})", 2, kGoldKind},
    // Nothing advances this one.
    {"Outlast the plague ({0}/{1})", 100, kGoldKind},
};

bool IsDue(int i) { return Save().NowMissionTarget.at(i) >= Save().NextMissionTarget.at(i); }

}  // namespace

void UIMissionPanel::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, Content, Item, btn_Close, btn_Bg, sprite_Can, sprite_CanNot, emblems);
}

void UIMissionPanel::Entered() {
  if (MissionList.empty()) {
    // The record names the stage to play next, so a `wave` of 5 means 4 stages passed.
    Save().NowMissionTarget.at(kStagesPassed) = Save().wave - 1;
    AddItem();
  }
  for (int i = 0; i < kMissionCount; ++i) FreshItem(i);
}

void UIMissionPanel::Started() {
  for (const auto& way : {btn_Close, btn_Bg}) BindClick(way, [this] { CloseWithClick(); });
}

void UIMissionPanel::AddItem() {
  while (Content->ChildCount() < kMissionCount) Item->Clone(Content);
  // Read after the cloning, so that every row comes from the untouched template and the list holds
  // them all.
  MissionList = Content->Children();
  for (int i = 0; i < kMissionCount; ++i) {
    Object& row = *MissionList[i];
    row.SetName(std::to_string(i));
    row.Get<Image>("Emblem")->sprite = emblems[i];
    row.Get<Text>("Num")->text = "X " + std::to_string(kMissions[i].reward);
    // Money rows keep the template's icon.
    if (kMissions[i].kind == kGoldKind)
      row.Get<Image>("Icon")->sprite = ResourceMananger::GetMoneySprite("金条");
    BindClick(row.Find("ReciveButton"), [this, i] { GetReward(i); });
  }
}

void UIMissionPanel::FreshItem(int i) {
  Object& row = *MissionList[i];
  const int count = Save().NowMissionTarget.at(i), target = Save().NextMissionTarget.at(i);
  // The sprite only shows whether a claim is possible; the button stays pressable and GetReward
  // decides.
  row.Get<Image>("ReciveButton")->sprite = IsDue(i) ? sprite_Can : sprite_CanNot;
  // The pattern is picked at run time, so fmt cannot check it while compiling and has to be told
  // so.
  row.Get<Text>("Name")->text = fmt::format(fmt::runtime(kMissions[i].MissionDes), count, target);
  row.Get<engine::Slider>("Progress")->SetValue(static_cast<float>(count) / static_cast<float>(target));
}

void UIMissionPanel::GetReward(int i) {
  if (!IsDue(i)) return;
  const Mission& mission = kMissions[i];
  PlaySound(DBMusic::Click);
  if (mission.kind == kGoldKind) {
    Hub().AddPlayerGold(mission.reward, true, false);
  } else {
    Hub().AddPlayerMoney(mission.reward, true, false);
  }
  // The lobby answers with the effect that belongs to this currency.
  EventCenter::Broadcast(EventTypeEnum::ShowMoneyPurchasePar, mission.kind);
  // With a count of 4 and a target of 3, two claims are possible: the target goes to 4, which is
  // still due, and then to 5, which is not.
  AddClamped(Save().NextMissionTarget.at(i), 1);
  FreshItem(i);
}

}  // namespace game
