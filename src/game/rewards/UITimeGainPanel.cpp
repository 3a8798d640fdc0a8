/*
 * Turns the time since the last collection into money and gold, and pays them out once, or twice
 * for a video. Entering the panel fetches the network's time into the hub's `CNowTime`, from which
 * `SetInfo` works out both offers. A plain collection pays here and moves the saved time. A
 * doubled one is only left in the hub; `AdManager` pays it after the video and broadcasts
 * `TimeGainOutCall`, which clears the offer here.
 */
#include "game/rewards/UITimeGainPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/FieldVisitor.h"
#include "game/core/AudioMananger.h"
#include "game/core/Numbers.h"
#include "game/hub/MediumManager.h"
#include "game/rewards/Payout.h"
#include "game/services/Network.h"
#include "game/ui/UIEventListener.h"

namespace game {
namespace {

constexpr float kMoneyPerSecond = 1.f / 36;
// Half an hour for each gold, so 5400 seconds earn 3.
constexpr double kSecondsPerGold = 1800;
constexpr int kMostIncome = 1'000'000;

// The lower bound keeps an offer from going negative, the upper one limits what a long absence
// earns.
int Capped(double amount) { return std::clamp(ToInt(amount), 0, kMostIncome); }
// A reference into the save, so that callers can also move the time. Whatever is not `kMoneyKind`
// counts as gold.
DateTime& LastCollected(int kind) {
  return kind == kMoneyKind ? Save().LastGetTimeMoney : Save().LastGetTimeCoins;
}
// The doubled amount that waits in the hub until its video has been watched.
int& VideoPay(int kind) { return kind == kMoneyKind ? Hub().TimeMoney : Hub().TimeCoins; }

}  // namespace

void UITimeGainPanel::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, btn_Close, btn_Bg, btn_GetMoney, btn_DoubleGetMoney, btn_GetCoins, btn_DoubleGetCoins);
  VISIT_FIELDS(field, Panel, Rotate, text_Money, text_Coins);
}

void UITimeGainPanel::Started() {
  events.Listen(EventTypeEnum::TimeGainOutCall, {this, &UITimeGainPanel::OutCall});
  for (const auto& button : {btn_Bg, btn_Close}) BindClick(button, [this] { CloseWithClick(); });
  BindClick(btn_GetMoney, [this] { GetMoney(kMoneyKind); });
  BindClick(btn_GetCoins, [this] { GetMoney(kGoldKind); });
  BindClick(btn_DoubleGetMoney, [this] { GetDoubleMoney(kMoneyKind); });
  BindClick(btn_DoubleGetCoins, [this] { GetDoubleMoney(kGoldKind); });
}

// `Rotate` stands in for `Panel` until the time has arrived and the offers are worked out.
void UITimeGainPanel::Entered() {
  engine::Hide(Panel);
  engine::Show(Rotate);
  Restart("FetchTime", FetchTime());
}

// Without the stop, a late reply would show `Panel` again after the exit.
void UITimeGainPanel::Exited() {
  StopRoutine("FetchTime");
  engine::Hide(Rotate);
  engine::Hide(Panel);
}

engine::Routine UITimeGainPanel::FetchTime() {
  const engine::Http::Reply reply = Network::RequestTime();
  co_await engine::UntilDone(reply);
  const std::optional<DateTime> nowTime = Network::ParseTime(reply->body);
  // Without a usable time nothing is offered: `Rotate` stays on until the panel is entered again.
  if (!reply->Succeeded() || !nowTime) co_return;
  Hub().CNowTime = *nowTime;
  engine::Hide(Rotate);
  // Needs the new `CNowTime`, and comes before `Panel` is shown so that no amounts of an earlier
  // visit appear.
  SetInfo();
  engine::Show(Panel);
}

void UITimeGainPanel::SetInfo() {
  // A collection cannot lie ahead of now. One that does (a clock put back, or a time page that was wrong)
  // earns nothing on this visit, and from now on again, rather than not until that day comes.
  for (const int kind : {kMoneyKind, kGoldKind})
    LastCollected(kind) = std::min(LastCollected(kind), Hub().CNowTime);
  // Only whole seconds earn, so that a second's fraction never tips an amount over.
  const auto elapsed = [](int kind) { return std::floor(Hub().CNowTime.SecondsSince(LastCollected(kind))); };
  Offer(kMoneyKind, Capped(elapsed(kMoneyKind) * kMoneyPerSecond));
  Offer(kGoldKind, Capped(elapsed(kGoldKind) / kSecondsPerGold));
}

// Keeps the stored amount, its text and both buttons in step; an amount of 0 disables the buttons.
void UITimeGainPanel::Offer(int kind, int amount) {
  const bool isMoney = kind == kMoneyKind;
  AmountOf(kind) = amount;
  (isMoney ? text_Money : text_Coins)->text = std::to_string(amount);
  (isMoney ? btn_GetMoney : btn_GetCoins)->interactable = amount > 0;
  (isMoney ? btn_DoubleGetMoney : btn_DoubleGetCoins)->interactable = amount > 0;
}

int& UITimeGainPanel::AmountOf(int kind) { return kind == kMoneyKind ? money : coins; }

void UITimeGainPanel::GetMoney(int kind) {
  PlaySound(DBMusic::Click);
  if (AmountOf(kind) <= 0) return;
  PayWithFlyIn(kind, AmountOf(kind));
  // Counting restarts at the fetched time, so a remainder too small for a whole unit is not
  // carried over.
  LastCollected(kind) = Hub().CNowTime;
  OutCall(kind);
}

// Pays nothing yet. An offer of 120 puts 240 in the hub, while the offer and the collection time
// stay as they are, so a video that is not finished costs the player nothing.
void UITimeGainPanel::GetDoubleMoney(int kind) {
  PlaySound(DBMusic::Click);
  if (AmountOf(kind) <= 0) return;
  VideoPay(kind) = 2 * AmountOf(kind);
  Hub().ShowVideo(kind == kMoneyKind ? RewardCode::IdleMoney : RewardCode::IdleGold);
}

// Runs directly after a plain collection, and through the event after a video. With the amount at
// 0, another press pays nothing.
void UITimeGainPanel::OutCall(int kind) {
  VideoPay(kind) = 0;
  Offer(kind, 0);
}

}  // namespace game
