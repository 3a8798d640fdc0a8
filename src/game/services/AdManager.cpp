/*
 * Connects the ad network to the game's rewards. Whoever wants a video leaves a `RewardCode` in
 * the hub's `WhitchAds`; when the network reports the video as rewarded, `Notified` leads to
 * `Grant`, which pays directly or broadcasts the event of the screen concerned. Other notices
 * serve to load the next ad.
 */
#include "game/services/AdManager.h"

#include "engine/platform/Settings.h"
#include "game/core/EventCenter.h"
#include "game/core/TiLiManager.h"
#include "game/hub/MediumManager.h"
#include "game/rewards/Payout.h"
#include "game/services/AttributionEventManager.h"

namespace game {
namespace {

using Event = EventTypeEnum;

constexpr float kReloadSeconds = 5;

// The type is "1" for a rewarded video and "0" for an interstitial.
void ReportView(const std::string& id, bool rewarded) {
  AttributionEventManager::_instance->AttributionEvent("ad", {{"id", id}, {"type", rewarded ? "1" : "0"}});
}

// The amount is passed by value because the broadcast makes `UITimeGainPanel` set the hub's copy
// to 0. `CNowTime` is the time the offer was worked out for, so the seconds spent on the video
// count towards the next one.
void PayIdleIncome(int kind, int amount, DateTime& lastCollected) {
  lastCollected = Hub().CNowTime;
  PayWithFlyIn(kind, amount);
  EventCenter::Broadcast(Event::TimeGainOutCall, kind);
}

void Grant(RewardCode code) {
  switch (code) {
    case RewardCode::None:
    case RewardCode::FreeGold: return;
    case RewardCode::Revive: return EventCenter::Broadcast(Event::CallBackRevive, false);
    case RewardCode::BalanceDoubleReward: return EventCenter::Broadcast(Event::BalanceDoubleReward);
    case RewardCode::NoPosBox: return EventCenter::Broadcast(Event::NullPosCallBack);
    case RewardCode::AdOpenBox: return EventCenter::Broadcast(Event::AdOpenBoxCallBack);
    case RewardCode::PrizeRotate: return EventCenter::Broadcast(Event::PrizeRotate);
    case RewardCode::DoubleRankGold: return EventCenter::Broadcast(Event::DoubleRankGold, 2);
    case RewardCode::MoneyPanelFreeBox: return EventCenter::Broadcast(Event::MoneyPanelFreeBox);
    case RewardCode::DoubleSignInReward: return EventCenter::Broadcast(Event::DoubleSignInReward);
    case RewardCode::DoubleFiveFreeGift: return EventCenter::Broadcast(Event::DoubleFiveFreeGift, 3);
    case RewardCode::SuperGiftReward: return EventCenter::Broadcast(Event::SuperGiftReward);
    // The amounts in the hub are already doubled by the panel, so they are paid as they stand.
    case RewardCode::IdleMoney: return PayIdleIncome(kMoneyKind, Hub().TimeMoney, Save().LastGetTimeMoney);
    case RewardCode::IdleGold: return PayIdleIncome(kGoldKind, Hub().TimeCoins, Save().LastGetTimeCoins);
    case RewardCode::Stamina: return TiLiManager::GiveVideoStamina();
    case RewardCode::ChapterMoney: return PayWithFlyIn(kMoneyKind, Hub().ChapterMoney);
    case RewardCode::ChapterGold: return PayWithFlyIn(kGoldKind, Hub().ChapterGold);
  }
}

}  // namespace

// Staying across scenes keeps `instance` and the subscription to the network alive.
void AdManager::Created() {
  instance = this;
  network = Owner().Get<AdNetwork>();
  Owner().KeepAcrossScenes();
}

void AdManager::Started() {
  network->Start(engine::Settings::Get("ad_app_key"));
  network->notified.Add([this](AdNotice notice) { Notified(notice); });
  network->LoadInterstitial();
  // This may throw; coming last, it leaves the subscription and the first load in place.
  network->ValidateIntegration();
}

void AdManager::ShowVideo() {
  if (IsVideoReady()) network->ShowRewardedVideo();
}

void AdManager::ShowInterstitial() {
  if (!network->IsInterstitialReady()) return;
  ReportView("Interstitial", false);
  network->ShowInterstitial();
}

void AdManager::OnRewardedVideoReceivedRewardEvent() {
  // Copied, so that the report names the granted code even if a listener changes `WhitchAds`.
  const RewardCode code = Hub().WhitchAds;
  Grant(code);
  // Relies on the order in which `RewardCode` declares its values. Codes outside the range are
  // granted but not reported.
  if (code >= RewardCode::Revive && code <= RewardCode::SuperGiftReward)
    ReportView(engine::NameOf(code), true);
}

void AdManager::Notified(AdNotice notice) {
  engine::Log::Info(engine::NameOf(notice));
  if (notice == AdNotice::VideoRewarded) OnRewardedVideoReceivedRewardEvent();
  // Loads only if no further video is available.
  if (notice == AdNotice::VideoClosed && !IsVideoReady()) network->LoadRewardedVideo("rewardedvideo");
  if (notice == AdNotice::InterstitialLoadFailed || notice == AdNotice::InterstitialClosed)
    Run(ReloadInterstitialLater());
}

// The pause keeps a failing load from being repeated at once. An interstitial that has become
// ready meanwhile makes the load unnecessary.
engine::Routine AdManager::ReloadInterstitialLater() {
  co_await engine::Seconds(kReloadSeconds);
  if (!network->IsInterstitialReady()) network->LoadInterstitial();
}

}  // namespace game
