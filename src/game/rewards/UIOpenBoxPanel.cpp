/*
 * Opens the queued boxes one after another: one routine draws a box's cards, bursts the box, deals
 * the cards, grants them and sends them off before it starts on the next. Hub().BuyManyBox counts
 * the boxes that wait behind the current one, so it falls below zero when the last is done. The
 * cards turn in routines of their own and meet the main one again through turned, whose size tells
 * waitToClose when all are face up.
 */
#include "game/rewards/UIOpenBoxPanel.h"

#include "engine/tween/Tweens.h"
#include "game/core/AudioMananger.h"
#include "game/core/EventCenter.h"
#include "game/hub/MediumManager.h"
#include "game/rewards/Boxes.h"
#include "game/rewards/CardFace.h"
#include "game/rewards/PrizeDisplay.h"
#include "game/ui/UIEventListener.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

using engine::Object;
using engine::ParticleSystem;
using engine::Ref;
using engine::Seconds;

constexpr int kMostCards = 8;
constexpr int kCardsInARow = 4;
constexpr float kBackdropAlpha = 120.f / 255;

constexpr float kRattleSeconds = 0.7f;
constexpr float kDealDelay = 0.2f;
constexpr float kDealInterval = 0.04f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kTurnDelay = 0.2f;
constexpr float kTurnSeconds = 0.15f;
constexpr float kBurstSeconds = 2;
constexpr float kPulseSeconds = 0.9f;
constexpr float kAdmireSeconds = 1;
constexpr float kPatienceSeconds = 3;
constexpr float kFlightInterval = 0.06f;
constexpr float kFlightSeconds = 0.46f;
constexpr float kWeaponJump = -180;
constexpr float kSkillJump = -10;
constexpr float kFarewellSeconds = 0.85f;

constexpr char kPatience[] = "waitToGetClick";

Ref<ParticleSystem> GlowOf(const Ref<Object>& item) { return item->Get<ParticleSystem>("Glow"); }
Ref<engine::Image> BladeOf(const Ref<Object>& item) { return item->Get<engine::Image>("BladeLight"); }

}  // namespace

void UIOpenBoxPanel::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, btn_Box, btn_Close, BoxItem, WeaponObjPos, SkillObjPos, Content, bgImage, stage,
               prompt);
  VISIT_FIELDS(field, OpenBoxPar, GreenPar, BluePar, PurplePar, OrangePar);
}

void UIOpenBoxPanel::Entered() {
  bgImage->SetAlpha(0);
  stage->alpha = 0;
  FadeBackdrop(true, kQuick, 0);
  // A finished run leaves the count at -1, and a negative count would end the loop before its
  // first box.
  Hub().BuyManyBox = std::max(Hub().BuyManyBox, 0);
  if (itemPoolList.empty()) AddItem();
  BindClick(btn_Close, [this] { GetClick(); });
  CanClose = false;
  AcceptClick(false);
  Restart("OpenQueuedBoxes", OpenQueuedBoxes());
}

// Clones the first child until the grid holds eight cards, which later boxes reuse. itemPoolList
// is indexed up to ItemNum, so a box may not draw more than eight.
void UIOpenBoxPanel::AddItem() {
  Object& grid = Content->Owner();
  while (grid.ChildCount() < kMostCards) grid.Child(0)->Clone(grid);
  itemPoolList = grid.Children();
}

// With BuyManyBox at 2 three boxes open, at 2, 1 and 0; waitToClose does the counting down.
engine::Routine UIOpenBoxPanel::OpenQueuedBoxes() {
  while (Hub().BuyManyBox >= 0) {
    Init();
    co_await OpenBox();
    co_await WaitToOpenItem();
    co_await waitToClose();
  }
  UIManager::Instance().Dismiss(*this);
  Hub().isOpenBoxPanel = false;
}

void UIOpenBoxPanel::Init() {
  draw = BoxDraw(Hub().OpenWhitchBox);
  ItemNum = draw.DrawCardCount();
  turned.clear();
  engine::Hide(Content);
  // Up to four cards share one row; more are split over two, rounded up: 7 cards give 4 columns, 5
  // give 3.
  Content->columns = ItemNum <= kCardsInARow ? ItemNum : (ItemNum + 1) / 2;
  // The box's cards all take their places unseen, so that none moves when the next is dealt.
  for (const Ref<Object>& item : itemPoolList) {
    item->SetActive(item->SiblingIndex() < ItemNum);
    item->SetLocalScale(0);
    engine::Show(item->Find("Bg"));
    engine::Hide(item->Find("Show"));
  }
}

engine::Routine UIOpenBoxPanel::OpenBox() {
  engine::Show(BoxItem);
  if (ItemNum > 0) btn_Box->Owner().Get<engine::Image>()->sprite = BoxPicture(Hub().OpenWhitchBox);
  tween::PunchPosition(btn_Box, {10, 10, 0}, 1, 40, 1).Linear();
  PopIn(btn_Box);
  co_await Seconds(kRattleSeconds);
  PlaySound(DBMusic::BoxOpen);
  engine::Hide(BoxItem);
  OpenBoxPar->Play();
  engine::Show(Content);
  // waitToClose switches the layout off so that it does not hold the cards as they fly away; here
  // it has to place them again.
  Content->SetEnabled(true);
}

engine::Routine UIOpenBoxPanel::WaitToOpenItem() {
  co_await Seconds(kDealDelay);
  for (int i = 0; i < ItemNum; ++i) {
    tween::Scale(itemPoolList[i], 1, kGrowSeconds);
    co_await Seconds(kDealInterval);
    // Not awaited, so the cards overlap: each turns 0.2 seconds after its own dealing step, while
    // it is still growing.
    Run(waitToOpen(i));
  }
  SureChange();
}

engine::Routine UIOpenBoxPanel::waitToOpen(int num) {
  co_await Seconds(kTurnDelay);
  CardOpen(num);
}

// Cards turn in the order they were dealt, since all wait equally long. That keeps turned[i] the
// card at place i, which FlyAway relies on.
void UIOpenBoxPanel::CardOpen(int i) {
  const Card card = turned.emplace_back(draw.DrawCard(i));
  SureChange();
  const Ref<CardFace> face = itemPoolList[i]->Get<CardFace>("Show");
  face->Show(card, draw.CopiesPerCard());
  engine::Hide(itemPoolList[i]->Find("Bg"));
  engine::Show(face);
  face->Owner().SetLocalScale({0, 1, 1});
  tween::ScaleX(face, 1, kTurnSeconds);
  Celebrate(i, card);
}

// Stars from 0 to 4 pick the burst and the sound; three and four share theirs, and a higher count
// would make at() throw.
void UIOpenBoxPanel::Celebrate(int i, const Card& card) {
  const std::array bursts = {GreenPar, BluePar, PurplePar, OrangePar, OrangePar};
  constexpr std::array kSounds = {DBMusic::OpenCard, DBMusic::OpenCard, DBMusic::level2card,
                                  DBMusic::level3card, DBMusic::level3card};
  const Ref<ParticleSystem>& burst = bursts.at(card.Stars());
  UIManager::Instance().LoadObjToShow(burst->Owner().Name(), burst, kBurstSeconds, Owner(),
                                      Owner().ToLocal(itemPoolList[i]->Position()), engine::Vec3(1));
  PlaySound(kSounds.at(card.Stars()));
  GlowOf(itemPoolList[i])->startColor = burst->startColor;
  GlowOf(itemPoolList[i])->Play();
}

// The endless pulse is killed before the blades are cleared, or it would go on changing the old
// one. With 2 of 5 cards turned the third pulses; with all 5 turned it stays on the last, as the
// index is held at ItemNum - 1.
void UIOpenBoxPanel::SureChange() {
  doblade.Kill();
  for (const Ref<Object>& item : itemPoolList) BladeOf(item)->SetAlpha(0);
  if (ItemNum == 0) return;
  const int needflash = std::min(static_cast<int>(turned.size()), ItemNum - 1);
  doblade = tween::Fade(BladeOf(itemPoolList[needflash]), 1, kPulseSeconds)
                .Linear()
                .Loops(engine::Tween::kForever, engine::Loop::BackAndForth);
}

engine::Routine UIOpenBoxPanel::waitToClose() {
  co_await engine::Until([this] { return std::ssize(turned) == ItemNum; });
  for (const Card& card : turned) card.Grant(draw.CopiesPerCard());
  // In the same breath, so that no save holds both the cards and the box that they came from.
  EventCenter::Broadcast(EventTypeEnum::HideOpenBox);
  Content->SetEnabled(false);
  co_await Seconds(kAdmireSeconds);
  // A tap through GetClick or three seconds of waiting, whichever comes first, sets CanClose. It
  // is not reset between boxes, so those behind the first leave without a further wait.
  Run(kPatience, waitToGetClick());
  AcceptClick(true);
  co_await engine::Until([this] { return CanClose; });
  StopRoutine(kPatience);
  AcceptClick(false);
  for (int i = 0; i < ItemNum; ++i) {
    FlyAway(i);
    co_await Seconds(kFlightInterval);
  }
  // The last box fades the backdrop: half a second of delay and 0.2 of fading fit within the 0.85
  // seconds waited below, which also outlast the last card's flight.
  if (--Hub().BuyManyBox < 0) {
    FadeBackdrop(false, 0.2f, 0.5f).OnComplete([] {
      EventCenter::Broadcast(EventTypeEnum::NewSkillRedPoint);
    });
  }
  co_await Seconds(kFarewellSeconds);
  doblade.Kill();
}

engine::Routine UIOpenBoxPanel::waitToGetClick() {
  co_await Seconds(kPatienceSeconds);
  CanClose = true;
}

void UIOpenBoxPanel::AcceptClick(bool accepted) {
  CanClick = accepted;
  engine::Show(prompt, accepted && !CanClose);
}

void UIOpenBoxPanel::FlyAway(int i) {
  const Ref<Object> item = itemPoolList[i];
  const Ref<Object> target = turned[i].isSkill ? SkillObjPos : WeaponObjPos;
  tween::LocalJump(item, Content->Owner().ToLocal(target->Position()),
                   turned[i].isSkill ? kSkillJump : kWeaponJump, 1, kFlightSeconds)
      .OnComplete([target] {
        target->GetBelow<ParticleSystem>()->Play();
        PlaySound(DBMusic::GiftReiceve);
      });
  GlowOf(item)->Stop();
  tween::Scale(item, 0, kFlightSeconds).Easing(engine::Ease::OutQuart);
}

// Fades both layers together and returns one of the two tweens, so that a caller can act when the
// fade is over.
engine::Tween UIOpenBoxPanel::FadeBackdrop(bool shown, float seconds, float delay) {
  tween::Fade(stage, shown ? 1 : 0, seconds).Delay(delay);
  return tween::Fade(bgImage, shown ? kBackdropAlpha : 0, seconds).Delay(delay);
}

}  // namespace game
