/*
 * Runs the timers and buttons of the box slots. A slot's level, start time and video credit live
 * in the save, and FreshBox works out the remaining time from them each second, so nothing is lost
 * while the component is disabled. Opening goes through OpenBox, which notes the slot in
 * whitchIndex; the slot is emptied later, when HideOpenBox arrives. Level 0 in the save marks an
 * empty slot.
 */
#include "game/rewards/BoxPoolItem.h"

#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "game/core/AudioMananger.h"
#include "game/core/Numbers.h"
#include "game/hub/MediumManager.h"
#include "game/hub/Texts.h"
#include "game/rewards/Boxes.h"
#include "game/rewards/Countdown.h"
#include "game/ui/UIBase.h"
#include "game/ui/UIEventListener.h"

namespace game {
namespace {

/// By a box's level less one: the seconds that it waits, and the gold that each of them costs.
constexpr std::array<float, 3> ReduceTime = {600, 3600, 43200};
// A full wait costs about 600 / 60 = 10 gold at level 1, 3600 / 120 = 30 at level 2 and 43200 /
// 540 = 80 at level 3.
constexpr std::array<float, 3> chuNum = {1.f / 60, 1.f / 120, 1.f / 540};
constexpr float kVideoSeconds = 1800;
constexpr float kOfferSeconds = 5;
/// Rows of the text group "Main".
constexpr int kReadyRow = 8;
constexpr int kOpenRow = 9;

int LevelIn(int slot) { return Save().BoxList.at(slot); }

// Video credit counts as time passed: a level 2 box won 600 seconds ago with one video has 3600 -
// (600 + 1800) = 1200 left. The slot must not be empty, since at() throws for level 0.
double SecondsLeft(int slot) {
  const double counted =
      DateTime::Now().SecondsSince(Save().LastGetBoxTime.at(slot)) + Save().BoxReduceTime.at(slot);
  return ReduceTime.at(LevelIn(slot) - 1) - counted;
}

}  // namespace

void BoxPoolItem::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, textGold, sliders, timeText, BoxPoolList);
}

void BoxPoolItem::Created() {
  Hub().BoxPoolItem = this;
  events.Listen(EventTypeEnum::AddNewBox, {this, &BoxPoolItem::AddBox});
  events.Listen(EventTypeEnum::HideOpenBox, {this, &BoxPoolItem::HideOpenBox});
  events.Listen(EventTypeEnum::AdOpenBoxCallBack, {this, &BoxPoolItem::VideoCallBack});
  for (int i = 0; i < kSlots; ++i) {
    BindClick(Part(i, "Box"), [this, i] { Click(i); });
    BindClick(Part(i, "ClickButton"), [this, i] { Open(i); });
    BindClick(Part(i, "VideoButton"), [this, i] { ShowVideoReduceTime(i); });
    Part(i, "Shine/Text")->Get<engine::Text>()->text = TextOf("Main", kReadyRow);
    Part(i, "ClickButton/OpenText")->Get<engine::Text>()->text = TextOf("Main", kOpenRow);
  }
}

void BoxPoolItem::Enabled() {
  for (int i = 0; i < kSlots; ++i) StartTimer(i);
}

// The box's level must already be in the save, because the timer started here reads it and would
// show an empty slot for 0.
void BoxPoolItem::AddBox(int i) {
  Save().LastGetBoxTime.at(i) = DateTime::Now();
  StartTimer(i);
}

// The name carries the slot, so restarting one timer leaves the others running.
void BoxPoolItem::StartTimer(int i) { Restart("FreshBox" + std::to_string(i), FreshBox(i)); }

engine::Routine BoxPoolItem::FreshBox(int i) {
  ChangeShow(i, State::Waiting);
  // The level is tested first, as SecondsLeft can't take an empty slot. Both are read anew at each
  // pass, so video credit or an emptied slot shows within about a second.
  for (double left; LevelIn(i) != 0 && (left = SecondsLeft(i)) > 0;) {
    ShowWait(i, left);
    co_await engine::Seconds(1);
  }
  ChangeShow(i, LevelIn(i) == 0 ? State::Empty : State::Ready);
}

void BoxPoolItem::ChangeShow(int index, State state) {
  states[index] = state;
  const bool isWaiting = state == State::Waiting;
  const bool isReady = state == State::Ready;
  // An empty slot has no picture to look up: level 0 would ask for index -1.
  if (LevelIn(index) != 0) Part(index, "Box")->Get<engine::Image>()->sprite = BoxPicture(LevelIn(index));
  engine::Show(Part(index, "Empty"), state == State::Empty);
  engine::Show(Part(index, "Box"), state != State::Empty);
  engine::Show(timeText[index], isWaiting);
  engine::Show(sliders[index], isWaiting);
  engine::Show(Part(index, "ClickButton/CantOpen"), isWaiting);
  // Hidden in all three states; ShowOffers alone reveals it, for a waiting box.
  engine::Hide(Part(index, "VideoButton"));
  for (const char* part : {"Shine", "ClickButton", "ClickButton/OpenText"})
    engine::Show(Part(index, part), isReady);
}

void BoxPoolItem::ShowWait(int index, double secondsLeft) {
  const int grade = LevelIn(index) - 1;
  // At least 1 gold, even for the last seconds. With 1200 seconds left at level 2 the price is
  // about 10.
  prices[index] = std::max(ToInt(secondsLeft * chuNum.at(grade)), 1);
  textGold[index]->text = std::to_string(prices[index]);
  timeText[index]->text = ShortCountdownText(secondsLeft);
  // The share of the wait still left, capped at 1 because a clock that was set back can make the
  // rest longer than the full wait.
  sliders[index]->SetValue(static_cast<float>(std::min(secondsLeft / ReduceTime.at(grade), 1.0)));
  Part(index, "VideoButton/Text")->Get<engine::Text>()->text =
      grade == 0 ? TextOf("Main", kOpenRow) : "-" + std::to_string(ToInt(kVideoSeconds / 60)) + "m";
}

void BoxPoolItem::Click(int index) {
  PlaySound(DBMusic::Click);
  // Restarting gives each click a full five seconds, instead of letting an earlier click's timer
  // hide the offers early.
  Restart("waitToOpenShow" + std::to_string(index), waitToOpenShow(index));
}

engine::Routine BoxPoolItem::waitToOpenShow(int index) {
  ShowOffers(index, true);
  co_await engine::Seconds(kOfferSeconds);
  ShowOffers(index, false);
}

void BoxPoolItem::ShowOffers(int index, bool shown) {
  // Also guards the delayed hiding: if the box became ready meanwhile, its open button must stay.
  if (states[index] != State::Waiting) return;
  for (const char* offer : {"ClickButton", "VideoButton"}) engine::Show(Part(index, offer), shown);
}

void BoxPoolItem::Open(int index) {
  PlaySound(DBMusic::Click);
  // A waiting box costs the price last shown, which can be a second old; a ready one opens free.
  if (states[index] == State::Waiting) {
    if (Save().ReviveGoldCoins < prices[index]) return UIBase::SetTips(TextOf(Tip::NotEnoughGold));
    ShowOffers(index, false);
    Hub().AddPlayerGold(-prices[index], true, false);
  }
  OpenBox(index);
}

void BoxPoolItem::OpenBox(int index) {
  whitchIndex = index;
  OpenBoxes(LevelIn(index));
}

void BoxPoolItem::ShowVideoReduceTime(int index) {
  PlaySound(DBMusic::Click);
  showId = index;
  Hub().ShowVideo(RewardCode::AdOpenBox);
}

void BoxPoolItem::VideoCallBack() {
  // A level 1 box waits 600 seconds, less than the 1800 that a video is worth, so it opens at
  // once. For others the credit is saved and the running timer picks it up.
  if (LevelIn(showId) == 1) return OpenBox(showId);
  Save().BoxReduceTime.at(showId) += kVideoSeconds;
}

void BoxPoolItem::HideOpenBox() {
  // With -1 no slot's box is being opened, so the event changes nothing here. Resetting the index
  // keeps a repeated event from emptying a slot twice.
  const int index = std::exchange(whitchIndex, -1);
  if (index < 0) return;
  Save().BoxList.at(index) = 0;
  // Cleared so that the next box in this slot doesn't inherit the credit.
  Save().BoxReduceTime.at(index) = 0;
  ChangeShow(index, State::Empty);
}

}  // namespace game
