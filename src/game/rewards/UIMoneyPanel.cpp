/*
 * Runs a shop page with a timed gift of money, a timed box for a video, and two boxes sold for
 * gold. `Started` fills in the texts and binds buttons and events. `FreshCountdowns`, run on entry
 * and after each claim, turns the two saved claim times into button looks and into `CanGain` and
 * `DailyCanGain`, which the press handlers check. The video box takes a detour: the press only
 * asks for the video, and an event brings the claim back.
 */
#include "game/rewards/UIMoneyPanel.h"

#include "engine/scene/FieldVisitor.h"
#include "game/core/AudioMananger.h"
#include "game/hub/MediumManager.h"
#include "game/hub/Texts.h"
#include "game/rewards/Boxes.h"
#include "game/rewards/Countdown.h"
#include "game/rewards/Payout.h"
#include "game/services/LogServerManager.h"
#include "game/ui/UIEventListener.h"

namespace game {
namespace {

using Event = EventTypeEnum;

constexpr int kFreeMoney = 500;
constexpr int kDailyBoxLevel = 2;
constexpr int kBoxPrice = 200;
constexpr int kBigBoxPrice = 1800;
constexpr int kFreeEntries = 2;
constexpr int kTitleRow = 6;
/// The arguments of `OutSideCloseRed`.
constexpr int kMoneyClaimed = 1;
constexpr int kBoxClaimed = 2;

// Zero or less means the wait is over: a period of 3600 claimed 3000 seconds ago leaves 600.
double SecondsLeft(const DateTime& lastClaim, int period) {
  return period - DateTime::Now().SecondsSince(lastClaim);
}

}  // namespace

void UIMoneyPanel::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, Content, image_Video, btn_GainGift, btn_DailyGain, moneyText, dailyMoneyText);
  VISIT_FIELDS(field, red_sprite, green_Sprite);
}

void UIMoneyPanel::Entered() {
  EventCenter::Broadcast(Event::SetTitleText, TextOf("Shop", kTitleRow));
  FreshCountdowns();
}

void UIMoneyPanel::Started() {
  events.Listen(Event::MoneyPanelFreeBox, {this, &UIMoneyPanel::GetDailyRewardCallBack});
  events.Listen(Event::NewCloseMoney, {this, &UIMoneyPanel::ClosePanel});
  SetContent();
  BindPress(btn_GainGift, [this] { GetFreeReward(); });
  BindPress(btn_DailyGain, [this] { GetDailyReward(); });
  OfferBox("Box3", 3, kBoxPrice);
  OfferBox("BigBox", 4, kBigBoxPrice);
  if (Hub().language == LanguageManager::IsForeigner) return;
  // Outside the `IsForeigner` setting only the first two children of `Content` stay visible, so
  // the order of the entries in the scene matters.
  for (int i = kFreeEntries; i < Content->ChildCount(); ++i) engine::Hide(Content->Child(i));
}

void UIMoneyPanel::SetContent() {
  const auto entitle = [this](std::string_view entry, const std::string& title) {
    Content->Find(entry)->Get<engine::Text>("Bg/Title/Name")->text = title;
  };
  entitle("Free", TextOf("Shop", 0));
  entitle("DailyFree", TextOf("Shop", 1));
  entitle("Box3", TextOf("Shop", 2));
  entitle("BigBox", "Super Box");
}

void UIMoneyPanel::FreshCountdowns() {
  CanGain =
      ShowCountdown(*btn_GainGift, *moneyText, SecondsLeft(Save().LastGainRewardTime, kFreeMoneySeconds));
  DailyCanGain = ShowCountdown(*btn_DailyGain, *dailyMoneyText,
                               SecondsLeft(Save().LastDailyRewardGainTime, kDailyBoxSeconds));
  engine::Show(image_Video, DailyCanGain);
}

bool UIMoneyPanel::ShowCountdown(const engine::Button& button, engine::Text& status,
                                 double secondsLeft) const {
  const bool isOver = secondsLeft <= 0;
  // With half a second left the wait is not over yet, so the text reads "00h00m00s" before it
  // becomes "GET".
  status.text = isOver ? "GET" : CountdownText(secondsLeft);
  button.Owner().Get<engine::Image>()->sprite = isOver ? green_Sprite : red_sprite;
  return isOver;
}

void UIMoneyPanel::GetFreeReward() {
  // The button still takes presses while it shows a countdown, so the flag has to turn them away.
  if (!CanGain) return;
  PayWithFlyIn(kMoneyKind, kFreeMoney);
  EventCenter::Broadcast(Event::OutSideCloseRed, kMoneyClaimed);
  PlaySound(DBMusic::DropMoney);
  // Must come before `FreshCountdowns`, which reads it back; otherwise `CanGain` would stay true
  // and the gift could be claimed again.
  Save().LastGainRewardTime = DateTime::Now();
  Hub().LogFreeReward();
  FreshCountdowns();
}

void UIMoneyPanel::GetDailyReward() {
  if (DailyCanGain) Hub().ShowVideo(RewardCode::MoneyPanelFreeBox);
}

void UIMoneyPanel::GetDailyRewardCallBack() {
  OpenBoxes(kDailyBoxLevel);
  EventCenter::Broadcast(Event::OutSideCloseRed, kBoxClaimed);
  // The wait starts here and not at the press, so asking for a video without this event following
  // costs the player nothing.
  Save().LastDailyRewardGainTime = DateTime::Now();
  Hub().LogDailyReward();
  LogServerManager::Instance().LogStringEvent("广告_每日2级箱");
  FreshCountdowns();
}

void UIMoneyPanel::OfferBox(std::string_view entry, int level, int price) {
  const engine::Ref<engine::Object> button = Content->Find(entry)->Find("BuyButton");
  button->Get<engine::Text>("Text")->text = std::to_string(price);
  // The label and the charge use the same `price`, so they cannot differ. Level and price are
  // captured by value, as the handler runs long after this call ends.
  BindPress(button, [this, level, price] { BuyBox(level, price); });
}

void UIMoneyPanel::BuyBox(int level, int price) {
  // A price equal to the gold held is accepted, leaving 0.
  if (Save().ReviveGoldCoins < price) {
    SetTips(TextOf(Tip::NotEnoughGold));
    PlaySound(DBMusic::ClickFail);
    return;
  }
  Hub().AddPlayerGold(-price, true, false);
  OpenBoxes(level);
}

void UIMoneyPanel::ClosePanel() {
  EventCenter::Broadcast(Event::SetTitleText, "0");
  CloseWithClick();
  engine::Hide(this);
}

}  // namespace game
