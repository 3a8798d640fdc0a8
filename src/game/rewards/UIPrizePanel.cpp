/*
 * Runs the wheel in a cycle of pay, spin, win and refill. Buy and CallBack start RotatePanel,
 * which picks a segment, turns the disc to it, pays the prize and deals three offers; Choose puts
 * one of them into the emptied segment and lets the next spin begin. CanRotate and CanChoose hold
 * the two halves apart, and ran names the won segment from the start of a spin until the refill.
 * Index i in prizeDatas is segment i on the disc.
 */
#include "game/rewards/UIPrizePanel.h"

#include "engine/core/Random.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioMananger.h"
#include "game/hub/MediumManager.h"
#include "game/hub/Texts.h"
#include "game/rewards/Boxes.h"
#include "game/rewards/Payout.h"
#include "game/services/LogServerManager.h"
#include "game/ui/Faces.h"
#include "game/ui/UIEventListener.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

using engine::Object;
using engine::Ref;
using engine::Tween;
using Event = EventTypeEnum;

enum TextRow { kTitleText, kChooseText, kWatchText, kFreeText };

constexpr int kPrice = 10;
constexpr int kSegmentCount = 7;
constexpr float kSegmentDegrees = 51.4f;
/// Where within a segment the disc may stop: well clear of its borders.
constexpr float kFirstStop = 5, kLastStop = 45;
/// Four turns at full speed, then an even slowing.
constexpr int kFastFrames = 72, kSlowFrames = 69;
// 72 frames of 20 degrees are 1440, a whole number of turns, so the fast part leaves the stop
// angle untouched.
constexpr float kFastStep = 20;
constexpr float kShowSeconds = 1.5f;
constexpr float kSwapSeconds = 0.5f;
constexpr float kJumpPower = 5;
constexpr float kPulseScale = 1.1f;
constexpr float kEffectSeconds = 1.5f, kEffectScale = 12;

const std::string& Words(TextRow row) { return TextOf("Prize", row); }

Tween FadeTo(const Ref<Object>& view, float alpha) {
  return tween::Fade(view->Get<engine::CanvasGroup>(), alpha, kSwapSeconds);
}

// GetReward deals with boxes itself, so what has no stars here and is not gold is money.
Prize PrizeOf(const WheelPrize& won) {
  if (won.Stars() > 0) return {PrizeKind::Cards, won.num, won.isSkill, won.Stars()};
  return {won.type == RewardType::Gold ? PrizeKind::Gold : PrizeKind::Money, won.num};
}

}  // namespace

void UIPrizePanel::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, RotateObj, RotatePool, waitRotate, Image_Gold, lamps, ShowPanel);
  VISIT_FIELDS(field, text_Price, text_Title, text_Watch, sprite_Card, sprite_Gold, sprite_Money);
  VISIT_FIELDS(field, btn_Sprite_Green, btn_Sprite_red, btn_Sprite_Double);
  VISIT_FIELDS(field, btn_Back, btn_BackBg, btn_Ads, btn_Buy, btn_ChoosePool, offerCards);
}

void UIPrizePanel::Started() {
  for (int offer = 0; offer < kOfferCount; ++offer) {
    BindPress(btn_ChoosePool[offer], [this, offer] { Choose(offer); });
    Label(btn_ChoosePool[offer]) = Words(kChooseText);
  }
  text_Title->text = Words(kTitleText);
  text_Watch->text = Words(kWatchText);
  BindPress(btn_Back, [this] { Close(); });
  BindClick(btn_BackBg, [this] { Close(); });
  BindPress(btn_Ads, [this] { WatchAds(); });
  BindPress(btn_Buy, [this] { Buy(); });
  events.Listen(Event::PrizeRotate, {this, &UIPrizePanel::CallBack});
  tween::Fade(lamps, 0.15f, kSwapSeconds).Linear().Loops(Tween::kForever, engine::Loop::BackAndForth);
  SetCanChoose(false);
  Init();
}

// An unmade choice outlasts closing the panel, so the buttons pulse again if one is pending. The
// time is asked for anew, since the free spin may have come back.
void UIPrizePanel::Entered() {
  Restart("ComputeLastRotateTime", ComputeLastRotateTime());
  SetPulsing(CanChoose);
  EventCenter::Broadcast(Event::SetTitleText, Words(kTitleText));
}

void UIPrizePanel::Exited() {
  SetPulsing(false);
  Hub().OpenFirstPanel[MediumManager::kWheelClosed] = true;
}

void UIPrizePanel::Close() {
  // RotatePanel still has a prize to pay and offers to deal.
  if (IsRotating) return;
  EventCenter::Broadcast(Event::SetTitleText, "0");
  CloseWithClick();
}

void UIPrizePanel::Init() {
  // The table's rows count from 1, the segments from 0.
  for (int index = 0; index < kSegmentCount; ++index)
    Draw(*Segment(index), prizeDatas.emplace_back(WheelPrize::OfRow(index + 1)));
}

void UIPrizePanel::Draw(const Object& view, const WheelPrize& prize) const {
  Face(view.Find("Image")) = GetItemSprite(prize.type);
  view.Get<engine::Text>("Num")->text = std::to_string(prize.num);
  for (const auto& star : view.Find("Stars")->Children())
    star->SetActive(star->SiblingIndex() < prize.Stars());
}

ResourceMananger::SpriteAsset UIPrizePanel::GetItemSprite(RewardType rewardType) const {
  if (const int level = BoxLevelOf(rewardType)) return BoxPicture(level);
  return rewardType == RewardType::Gold    ? sprite_Gold
         : rewardType == RewardType::Money ? sprite_Money
                                           : sprite_Card;
}

// Buy reads the visibility of waitRotate and stays blocked until the time is known. When none can
// be had the routine stops early with waitRotate still shown, so Buy starts neither a free spin
// nor a paid one; the video button does not depend on it.
engine::Routine UIPrizePanel::ComputeLastRotateTime() {
  SetBuyButtonStatus(false);
  Hub().GetRealTime();
  co_await engine::Until([] { return Hub().HaveGetTime; });
  if (Hub().NoContent) co_return;
  SetPaid(Hub().NowTime.WholeHoursSince(Save().LastRotateTime) < kFreeSpinHours);
  SetBuyButtonStatus(true);
}

void UIPrizePanel::SetBuyButtonStatus(bool CanClick) {
  engine::Show(waitRotate, !CanClick);
  engine::Show(Image_Gold, CanClick);
  engine::Show(text_Price, CanClick);
}

void UIPrizePanel::SetPaid(bool paid) {
  HaveRotatePrize = paid;
  text_Price->text = paid ? std::to_string(kPrice) : Words(kFreeText);
}

void UIPrizePanel::Buy() {
  PlaySound(DBMusic::Click);
  // CanRotate turns away presses while a spin runs or a choice is pending.
  if (waitRotate->IsActive() || !CanRotate) return;
  if (HaveRotatePrize) {
    if (Save().ReviveGoldCoins < kPrice) return SetTips(TextOf(Tip::NotEnoughGold));
    Hub().AddPlayerGold(-kPrice, true, false);
  } else {
    LogServerManager::Instance().LogStringEvent("免费转盘");
    // Set along with the saved time, so the next press costs gold without the time being asked for
    // again.
    SetPaid(true);
    Save().LastRotateTime = Hub().NowTime;
    EventCenter::Broadcast(Event::FreshRotateRed, true);
  }
  Run(RotatePanel());
}

void UIPrizePanel::WatchAds() {
  PlaySound(DBMusic::Click);
  if (CanRotate) Hub().ShowVideo(RewardCode::PrizeRotate);
}

void UIPrizePanel::CallBack() {
  // The event comes some time after the press, and a spin may have begun since, so the check is
  // made again.
  if (!CanRotate) return;
  Run(RotatePanel());
  LogServerManager::Instance().LogStringEvent("广告_转盘");
}

void UIPrizePanel::SetCanRotate(bool can) {
  CanRotate = can;
  Face(btn_Ads) = can ? btn_Sprite_Double : btn_Sprite_red;
  Face(btn_Buy) = can ? btn_Sprite_Green : btn_Sprite_red;
}

engine::Routine UIPrizePanel::RotatePanel() {
  PlaySound(DBMusic::RotatePrize);
  SetCanRotate(false);
  IsRotating = true;
  ran = engine::Random::Index(kSegmentCount);
  // The winner is settled before the disc moves. Segment 2 starts at 102.8 degrees, so for it the
  // disc stops between 107.8 and 147.8.
  co_await waitToRotate(ran * kSegmentDegrees + engine::Random::Range(kFirstStop, kLastStop));
  co_await GetReward();
  co_await engine::Seconds(0.1f);
  IsRotating = false;
  FreshChoose();
}

// Turns from zero for 141 frames, whatever the frame rate, and ends at ranEuler. For 130 degrees
// the slow part must cover 490, so its first step is 490 * 2 / 70 = 14, and the 69 steps falling
// evenly from 14 add up to 490.
engine::Routine UIPrizePanel::waitToRotate(float ranEuler) {
  RotateObj->SetLocalEuler({});
  // The slow steps fall evenly from this one to nothing, and add up to one more turn and the stop angle.
  const float firstSlowStep = (ranEuler + 360) * 2 / (kSlowFrames + 1);
  for (int left = kFastFrames + kSlowFrames; left > 0; --left) {
    co_await engine::NextFrame();
    RotateObj->Rotate({0, 0, left > kSlowFrames ? kFastStep : firstSlowStep * left / kSlowFrames});
  }
}

engine::Routine UIPrizePanel::GetReward() {
  FadeTo(Segment(ran), 0);
  PlaySound(DBMusic::GetBox);
  if (const int level = BoxLevelOf(prizeDatas.at(ran).type)) {
    OpenBoxes(level);
    // The offers are held back until the box panel has left the top.
    co_await engine::Until([] { return UIManager::Instance().GetTopPanel() != "UIOpenBoxPanel"; });
  } else {
    ShowPanel->Grant(PrizeOf(prizeDatas.at(ran)));
    co_await engine::Seconds(kShowSeconds);
    co_await ShowPanel->FlyAway();
  }
}

void UIPrizePanel::FreshChoose() {
  PlaySound(DBMusic::Fresh);
  for (int offer = 0; offer < kOfferCount; ++offer) {
    const Ref<Object> view = offerCards[offer]->Find("Prize");
    prizeDatas3[offer] = WheelPrize::DrawOffer();
    Draw(*view, prizeDatas3[offer]);
    // The last pick ended over the wheel and the others were made transparent, so place and alpha
    // are restored before the effect is put at the card's position.
    view->SetLocalPosition({});
    view->Get<engine::CanvasGroup>()->alpha = 1;
    UIManager::Instance().LoadObjToShow(
        "Fresh", ResourceMananger::GetParticle(ParticleType::ChooseChangeParticle), kEffectSeconds, Owner(),
        Owner().ToLocal(view->Position()), engine::Vec3(kEffectScale));
  }
  SetCanChoose(true);
}

void UIPrizePanel::SetCanChoose(bool can) {
  CanChoose = can;
  for (const auto& button : btn_ChoosePool) Face(button) = can ? btn_Sprite_Green : btn_Sprite_red;
  for (const auto& card : offerCards) engine::Show(card->Find("Cover"), !can);
  SetPulsing(can);
}

// Old tweens go first and the scale returns to 1; repeated calls would otherwise stack endless
// loops, each starting from a half-grown button.
void UIPrizePanel::SetPulsing(bool pulsing) {
  for (const auto& button : btn_ChoosePool) {
    Tween::KillAll(button->Owner());
    button->Owner().SetLocalScale(1);
    if (pulsing)
      tween::Scale(button, kPulseScale, 1).Linear().Loops(Tween::kForever, engine::Loop::BackAndForth);
  }
}

// Stores the offer before FreshRotateItem runs, since that draws the segment from prizeDatas.
// Spinning is allowed again after half a second, the time the card takes to land.
void UIPrizePanel::Choose(int offer) {
  if (!CanChoose) return;
  PlaySound(DBMusic::Select);
  prizeDatas.at(ran) = prizeDatas3[offer];
  FreshRotateItem(offer);
  SetCanChoose(false);
  tween::After(this, kSwapSeconds, [this] { SetCanRotate(true); });
}

// The picked card jumps to the segment while it fades out, and the redrawn segment fades in over
// the same time, so that one seems to become the other.
void UIPrizePanel::FreshRotateItem(int offer) {
  for (const auto& card : offerCards) {
    if (card != offerCards[offer]) card->Get<engine::CanvasGroup>("Prize")->alpha = 0;
  }
  const Ref<Object> picked = offerCards[offer]->Find("Prize");
  tween::Jump(picked, Segment(ran)->Position(), kJumpPower, 1, kSwapSeconds);
  FadeTo(picked, 0).Linear();
  Draw(*Segment(ran), prizeDatas.at(ran));
  FadeTo(Segment(ran), 1);
}

}  // namespace game
