/*
 * Keeps a calendar of thirty days in the save and pays its rewards. On entering, waitToStart gets
 * the time, ComputeTime opens the first unclaimed day if one is due, and the items are drawn.
 * Claims come from the two buttons, from a day's own button and from events; after their checks
 * they end in Claim, which pays, marks the day and sets the time from which the next wait counts.
 * A day's number is its index in both the saved statuses and SignInObjPool.
 */
#include "game/rewards/UISignInPanel.h"

#include <algorithm>

#include "engine/scene/FieldVisitor.h"
#include "game/core/AudioMananger.h"
#include "game/core/Numbers.h"
#include "game/hub/MediumManager.h"
#include "game/hub/Texts.h"
#include "game/rewards/Boxes.h"
#include "game/rewards/Payout.h"
#include "game/rewards/PrizeDisplay.h"
#include "game/services/LogServerManager.h"
#include "game/ui/Faces.h"
#include "game/ui/UIEventListener.h"

namespace game {
namespace {

using Event = EventTypeEnum;

constexpr int kDays = 30;
// The statuses are saved as these numbers, so changing one would give existing saves another
// meaning.
enum Status { kNotOpen = -1, kOpen, kClaimed };
enum TextRow { kSignInText, kSpentText, kDayText, kDoubleText };
constexpr char kPlainClaim[] = "每日签到";

const std::string& Words(TextRow row) { return TextOf("SignIn", row); }
int& StatusOf(int day) { return Save().SignInStatus.at(day); }
// The reward table counts days from 1.
const SignInData& RewardOf(int day) { return *SignInDataManager::GetSignInInfo(day + 1); }

// An open day counts as unclaimed, so one that was not collected is found again next time. Empty
// when all thirty are claimed.
std::optional<int> FirstUnclaimedDay() {
  for (int day = 0; day < kDays; ++day) {
    if (StatusOf(day) != kClaimed) return day;
  }
  return {};
}

}  // namespace

void UISignInPanel::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, btn_Back, btn_BackBg, btn_SignIn, btn_Double, text_Title);
  VISIT_FIELDS(field, ScrollGameobject, Content, Item, RotateObj);
  VISIT_FIELDS(field, Green_Sprite, Red_Sprite, Double_Sprite, sprite_Money, sprite_Gold);
}

void UISignInPanel::Started() {
  BindPress(btn_Back, [this] { Close(); });
  BindClick(btn_BackBg, [this] { Close(); });
  BindPress(btn_SignIn, [this] { NewClickToSignIn(); });
  BindPress(btn_Double, [this] { DoubleSignIn(); });
  events.Listen(Event::DoubleSignInReward, {this, &UISignInPanel::DoubleSignInCallBack});
  events.Listen(Event::TutorialOutSignIn, {this, &UISignInPanel::OutSideClickToSignIn});
  text_Title->text = Words(kSignInText);
}

void UISignInPanel::Entered() {
  Restart("waitToStart", waitToStart());
  EventCenter::Broadcast(Event::SetTitleText, Words(kSignInText));
}

void UISignInPanel::Exited() {
  // A wait for the time must not go on to open a day once the panel is closed.
  StopRoutine("waitToStart");
  engine::Hide(RotateObj);
  Hub().OpenFirstPanel[MediumManager::kSignInClosed] = true;
}

void UISignInPanel::Close() {
  EventCenter::Broadcast(Event::SetTitleText, "0");
  CloseWithClick();
}

engine::Routine UISignInPanel::waitToStart() {
  engine::Show(RotateObj);
  engine::Hide(ScrollGameobject);
  Hub().GetRealTime();
  co_await engine::Until([] { return Hub().HaveGetTime; });
  if (Hub().NoContent) {
    SetTips(TextOf(Tip::NoTime));
    co_return;
  }
  ComputeTime();
  if (SignInObjPool.empty()) Init();
  // Days before the open one have not changed. With day 4 open, 4 to 29 are redrawn; with none
  // open, none is. When a new round opens day 0, the whole calendar is redrawn and loses its old
  // ticks.
  for (int day = openDay.value_or(kDays); day < kDays; ++day) FreshItem(day);
  engine::Hide(RotateObj);
  engine::Show(ScrollGameobject);
}

void UISignInPanel::ComputeTime() {
  // Twenty hours after a claim make 0 whole days and nothing opens; thirty hours make 1.
  const bool isDue = DateTime::Now().WholeDaysSince(Save().LastSignInTime) > 0;
  openDay = isDue ? FirstUnclaimedDay() : std::nullopt;
  if (openDay) StatusOf(*openDay) = kOpen;
  ShowClaimable(openDay.has_value());
}

void UISignInPanel::Init() {
  for (int day = 0; day < kDays; ++day) {
    const engine::Ref<engine::Object> item = SignInObjPool.emplace_back(Item->Clone(Content));
    const RewardType type = RewardOf(day).RewardType;
    item->SetName(std::to_string(day));
    item->Get<engine::Text>("Bg/Name")->text = Words(kDayText) + std::to_string(day + 1);
    item->Get<engine::Text>("Bg/Num")->text = "× " + std::to_string(RewardOf(day).Num);
    // What is neither money nor gold is taken for a box, of level 3 unless it is Box2.
    Face(item->Find("Bg/Obj")) = type == RewardType::Money  ? sprite_Money
                                 : type == RewardType::Gold ? sprite_Gold
                                                            : BoxPicture(type == RewardType::Box2 ? 2 : 3);
    engine::Show(item->Find("Bg/Glow"), BoxLevelOf(type) != 0);
    FreshItem(day);
    engine::Show(item);
  }
}

void UISignInPanel::FreshItem(int day) {
  const engine::Object& item = *SignInObjPool.at(day);
  engine::Show(item.Find("Bg/Right"), StatusOf(day) == kClaimed);
  engine::Show(item.Find("Bg/Num"), StatusOf(day) != kClaimed);
  engine::Show(item.Find("Bg/NowSelect"), StatusOf(day) == kOpen);
}

void UISignInPanel::ShowClaimable(bool claimable) {
  Face(btn_SignIn) = claimable ? Green_Sprite : Red_Sprite;
  Face(btn_Double) = claimable ? Double_Sprite : Red_Sprite;
  Label(btn_SignIn) = Words(claimable ? kSignInText : kSpentText);
  Label(btn_Double) = Words(claimable ? kDoubleText : kSpentText);
}

void UISignInPanel::ShowSpent(const engine::AnyObject& button) const {
  Face(button) = Red_Sprite;
  Label(button) = Words(kSpentText);
}

// Claim leaves openDay set, so the status is what stops a second claim: it becomes kClaimed, or
// kNotOpen when the thirtieth day starts a new round.
bool UISignInPanel::CanClaim() const { return openDay && StatusOf(*openDay) == kOpen; }

void UISignInPanel::NewClickToSignIn() { ClaimOpenDay(1, kPlainClaim); }

void UISignInPanel::DoubleSignIn() {
  if (CanClaim()) Hub().ShowVideo(RewardCode::DoubleSignInReward);
}

// Checks CanClaim again through ClaimOpenDay, since the day may have been claimed after the video
// was asked for.
void UISignInPanel::DoubleSignInCallBack() { ClaimOpenDay(2, "广告_每日签到双倍"); }

void UISignInPanel::ClickToSignIn(int day) {
  const engine::Ref<engine::Object> button = SignInObjPool.at(day)->Find("Button");
  // The colour of the button serves as its state: ShowSpent turns it red, which bars another
  // click.
  if (Face(button) != Green_Sprite || StatusOf(day) != kOpen) return;
  ShowSpent(button);
  Claim(day, 1, kPlainClaim);
}

void UISignInPanel::OutSideClickToSignIn() {
  // Claim needs the items, which do not exist until waitToStart has filled the calendar.
  const bool canClaim = !SignInObjPool.empty() && StatusOf(0) == kOpen;
  // First, since a box would cover the calendar and keep it from being popped.
  Close();
  if (!canClaim) return;
  ShowSpent(SignInObjPool.front()->Find("Button"));
  Claim(0, 1, kPlainClaim);
}

void UISignInPanel::ClaimOpenDay(int bei, const std::string& logName) {
  if (!CanClaim()) return;
  ShowClaimable(false);
  Claim(*openDay, bei, logName);
}

void UISignInPanel::Claim(int day, int bei, const std::string& logName) {
  SaveData& save = Save();
  SendSignInGift(day, bei);
  StatusOf(day) = kClaimed;
  // Drawn before a full calendar is reset, so that the thirtieth day still gets its tick.
  FreshItem(day);
  PopIn(SignInObjPool.at(day)->Find("Bg/Right/Tick"));
  if (day == 0) save.HaveSignInFirst = true;
  // After the thirtieth claim all days close again and the round is counted; day 0 opens when the
  // next wait is over.
  if (!FirstUnclaimedDay()) {
    std::fill(save.SignInStatus.begin(), save.SignInStatus.end(), kNotOpen);
    AddClamped(save.SignInFreshTime, 1);
  }
  save.LastSignInTime = DateTime::Now();
  AddClamped(save.SignInTimes, 1);
  EventCenter::Broadcast(Event::FreshSignInRed);
  LogServerManager::Instance().LogStringEvent(logName);
}

void UISignInPanel::SendSignInGift(int day, int bei) {
  const SignInData& reward = RewardOf(day);
  PlaySound(DBMusic::GiftReiceve);
  // A reward of 50 with bei at 2 pays 100; for boxes bei is handed on to OpenBoxes.
  switch (reward.RewardType) {
    case RewardType::Gold: return PayWithFlyIn(kGoldKind, bei * reward.Num);
    case RewardType::Money: return PayWithFlyIn(kMoneyKind, bei * reward.Num);
    case RewardType::Box2:
    case RewardType::Box3: return OpenBoxes(BoxLevelOf(reward.RewardType), bei);
    default: return;
  }
}

}  // namespace game
