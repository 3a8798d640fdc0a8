/*
 * Leads from the fall of the fort to a revival or back to the lobby. Fall sets HaveFail, which
 * keeps skills and help from being used, and after a pause the page opens with time stopped. Coins
 * and the video both end in CallBackRevive, which lets time run and clears HaveFail; Quit gives
 * the battle up instead. BeiIndex carries the rising price and ReviveTime the number of pages
 * opened.
 */
#include "engine/core/Time.h"
#include "game/battle_ui/Difficulty.h"
#include "game/battle_ui/UICharacterPanel.h"
#include "game/combat/CharacterControllerr.h"
#include "game/core/AudioMananger.h"
#include "game/core/Numbers.h"
#include "game/services/AttributionEventManager.h"
#include "game/services/LogServerManager.h"

namespace game {
namespace {

constexpr float kFallSeconds = 4;
constexpr int kFirstRevivePrice = 20;

}  // namespace

void UICharacterPanel::Fall() {
  // The fort's bar may report zero again and again; only the first report opens a page, and none
  // does after a victory.
  if (Hub().IAmWinner || HaveFail) return;
  HaveFail = true;
  Run(waitToOpenRevivePage());
}

engine::Routine UICharacterPanel::waitToOpenRevivePage() {
  co_await engine::Seconds(kFallSeconds);
  engine::Time::SetScale(0);
  CoinsText->text = "X " + std::to_string(RevivePrice());
  ShowPurse(*RevivePage, *btn_Coins, CanPayRevive());
  // The video is offered on the first page only, so the count must go up after this test.
  engine::Show(btn_WatchAds, ReviveTime == 0);
  engine::Show(RevivePage);
  ++ReviveTime;
}

// With BeiIndex at 1 a revival costs 20, then 40, then 80.
int UICharacterPanel::RevivePrice() const { return ToInt(static_cast<double>(BeiIndex) * kFirstRevivePrice); }

void UICharacterPanel::UseReviveCoins() {
  if (!CanPayRevive()) return;
  Save().ReviveGoldCoins -= RevivePrice();
  CallBackRevive(true);
  // Doubled only after the payment, because RevivePrice reads it.
  BeiIndex *= 2;
  Hub().LogCoinsRevive();
  LogServerManager::Instance().LogReviveEvent();
}

void UICharacterPanel::WatchToRevive() {
  engine::Log::Info("观看广告");
  PlaySound(DBMusic::Click);
  Hub().ShowVideo(RewardCode::Revive);
}

// The flag only decides what is logged; a revival by coins is logged by UseReviveCoins.
void UICharacterPanel::CallBackRevive(bool isCoins) {
  engine::Hide(RevivePage);
  engine::Time::SetScale(1);
  AddHp();
  character->Revive();
  // From here on skills work again and another fall can open the page.
  HaveFail = false;
  // The fall left a defeat in the hub, which a result screen that is already on its way would show.
  EventCenter::Broadcast(EventTypeEnum::SendCharactorInfo);
  if (isCoins) return;
  Hub().LogvideoRevive();
  LogServerManager::Instance().LogReviveVideo();
}

void UICharacterPanel::Quit(TaggleEnum i) {
  engine::Log::Info("取消");
  // Such a result screen must not overtake the way to the lobby.
  StopRoutines();
  if (DoesCampaignAdapt()) LowerDifficulty(Save().WaveDiffNormal);
  // The page had stopped time.
  engine::Time::SetScale(1);
  AttributionEventManager::_instance->StageEnded(0);
  PlaySound(DBMusic::Click);
  engine::Hide(RevivePage);
  Hub().Taggle = i;
  CoverScreen(1).OnComplete([this] { JumpToMain(); });
}

}  // namespace game
