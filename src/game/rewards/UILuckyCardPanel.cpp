/*
 * Runs a draw of cards for money or gold. Each currency keeps its own step, from which
 * `ShowBeiNum` derives the stake. `Prize` takes the stake, deals a fresh amount to every card and
 * starts `WaitToRotate`, which picks the winner, runs the marker round the cards, pays, and turns
 * the rest face up. `CanClose` is false during that run, and controls bound with `BindIdle` then
 * ignore clicks, so no click can change the stake or the amounts under a running draw.
 */
#include "game/rewards/UILuckyCardPanel.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioMananger.h"
#include "game/core/ResourceMananger.h"
#include "game/hub/MediumManager.h"
#include "game/hub/Texts.h"
#include "game/rewards/Payout.h"
#include "game/ui/UIEventListener.h"

namespace game {
namespace {

using engine::Image;
using engine::Text;

// The draw indexes `PrizePool` up to this count, so the pool must hold at least as many cards.
constexpr int kCardCount = 10;
constexpr int kBaseStake = 100;
constexpr int kLastStep = 15;
/// A card holds from its least amount to this much more. The smallest stakes favour the player.
constexpr int kSpread = 160;
constexpr int kLeast = 20, kLeastOfSmallMoney = 40, kLeastOfSmallGold = 30;
constexpr int kFullPasses = 3, kSlowSteps = 6;
constexpr float kSlowing = 0.02f;
constexpr int kBlinks = 2;
constexpr float kBlinkSeconds = 0.2f, kTurnSeconds = 0.15f, kRevealDelay = 0.8f;
const engine::Color color_Black{0.41568628f, 0.41568628f, 0.41568628f, 1};

// Doubles with each step: step 1 gives 1, step 4 gives 8 and step 15 gives 16384. Steps start at
// 1, as a lower one would shift by a negative count.
int Multiplier(int step) { return 1 << (step - 1); }

}  // namespace

int UILuckyCardPanel::GetRanMoney(TypeMoney type, int step) {
  // The usual range, 20 to 180, centres on the base stake of 100. Money at step 2 starts from 40
  // instead, so a card holds from 80 to about 400 against a stake of 200.
  int least = kLeast;
  if (type == TypeMoney::money && step <= 2) least = kLeastOfSmallMoney;
  if (type == TypeMoney::gold && step <= 1) least = kLeastOfSmallGold;
  return engine::Random::Between(least, least + kSpread) * Multiplier(step);
}

void UILuckyCardPanel::PrizeClass::Turn(bool faceUp) const {
  // A card already on the wanted side is left alone, so the final reveal does not turn the winner
  // again.
  if (Open->IsActive() == faceUp) return;
  Open->SetActive(faceUp);
  UnOpen->SetActive(!faceUp);
  // A turn still running would pull on the same scale. The sides have already swapped, and the
  // card then widens from nothing to look turned.
  engine::Tween::KillAll(*tf);
  tf->SetLocalScale({0, 1, 1});
  tween::ScaleX(tf, 1, kTurnSeconds);
}

void UILuckyCardPanel::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, btn_Back, btn_Close, btn_Prize, btn_Add, btn_Reduce, btn_Money, btn_Gold);
  VISIT_FIELDS(field, Content, PrizeItem, Select, text_Money, Icon_Money, burst);
}

void UILuckyCardPanel::Started() {
  BindIdle(btn_Back, [this] { ClosePanel(); });
  BindIdle(btn_Close, [this] { ClosePanel(); });
  BindIdle(btn_Prize, [this] { Prize(); });
  BindIdle(btn_Add, [this] { AddAndReduce(false); });
  BindIdle(btn_Reduce, [this] { AddAndReduce(true); });
  BindIdle(btn_Money, [this] { SwitchTo(TypeMoney::money); });
  BindIdle(btn_Gold, [this] { SwitchTo(TypeMoney::gold); });
  // The cards must exist before `ShowCurrency`, which writes icons and multipliers into them.
  AddItem();
  ShowCurrency();
}

void UILuckyCardPanel::AddItem() {
  while (Content->ChildCount() < kCardCount) PrizeItem->Clone(Content);
  for (const auto& card : Content->Children()) {
    const auto face = card->Find("UnOpenBg/Open"), back = card->Find("UnOpenBg/UnOpen");
    PrizePool.push_back(
        {card, face, back, face->Get<Text>("Text"), back->Get<Text>("Text"), face->Get<Image>("Image")});
  }
}

void UILuckyCardPanel::BindIdle(const engine::AnyObject& control, std::function<void()> action) {
  BindClick(control, [this, action = std::move(action)] {
    if (CanClose) action();
  });
}

void UILuckyCardPanel::ClosePanel() {
  ShowAllCard(false);
  CloseWithClick();
}

void UILuckyCardPanel::SwitchTo(TypeMoney currency) {
  // `std::exchange` stores the new currency and returns the old one, so pressing the current
  // currency changes nothing.
  if (std::exchange(type, currency) == currency) return;
  PlaySound(DBMusic::Click);
  ShowCurrency();
}

void UILuckyCardPanel::ShowCurrency() {
  for (const auto& button : {btn_Money, btn_Gold}) {
    // True when button and currency agree, be it both gold or both money.
    const bool isChosen = (button == btn_Gold) == IsGold();
    for (const auto& part : button->Owner().GetAllBelow<Image>())
      part->color = isChosen ? engine::Color() : color_Black;
  }
  Icon_Money->sprite = ResourceMananger::GetMoneySprite(IsGold() ? "金条" : "Icon_Money2");
  for (const PrizeClass& card : PrizePool) card.image_Icon->sprite = Icon_Money->sprite;
  ShowBeiNum();
}

void UILuckyCardPanel::AddAndReduce(bool Reduce) {
  PlaySound(DBMusic::Click);
  const int step = std::clamp(Step() + (Reduce ? -1 : 1), 1, kLastStep);
  // `Step()` refers to the counter of the current currency. At either limit the clamp gives back
  // the old step, and the cards are not turned down.
  if (std::exchange(Step(), step) != step) ShowBeiNum();
}

void UILuckyCardPanel::ShowBeiNum() {
  CostMoney = kBaseStake * Multiplier(Step());
  text_Money->text = std::to_string(CostMoney);
  for (const PrizeClass& card : PrizePool) card.text_Bei->text = "x" + std::to_string(Multiplier(Step()));
  ShowAllCard(false);
}

void UILuckyCardPanel::Prize() {
  if (IsGold()) {
    if (Save().ReviveGoldCoins < CostMoney) return SetTips(TextOf(Tip::NotEnoughGold));
    Hub().AddPlayerGold(-CostMoney, true, false);
  } else {
    if (Save().PlayerMoney < CostMoney) return SetTips(TextOf(Tip::NotEnoughMoney));
    Hub().AddPlayerMoney(-CostMoney, true, false);
  }
  for (PrizeClass& card : PrizePool) {
    // Every card gets an amount, since the losing ones are shown too at the end.
    card.realMoney = GetRanMoney(type, Step());
    card.text_Money->text = std::to_string(card.realMoney);
  }
  ShowAllCard(false);
  PlaySound(DBMusic::Click);
  Run(WaitToRotate());
}

engine::Routine UILuckyCardPanel::WaitToRotate() {
  CanClose = false;
  const int winner = engine::Random::Index(kCardCount);
  // Three full rounds plus the winner's place: winner 4 gives a last step of 34, and 34 % 10 stops
  // on card 4.
  const int lastStep = kFullPasses * kCardCount + winner;
  engine::Show(Select);
  for (int step = 0; step <= lastStep; ++step) {
    Select->SetPosition(PrizePool[step % kCardCount].tf->Position());
    PlaySound(DBMusic::Ding);
    // The pause is 0 until the last six steps, then grows by 0.02 seconds each time, reaching 0.12
    // on the winner.
    co_await engine::Seconds(kSlowing * std::max(0, step - lastStep + kSlowSteps));
  }
  co_await SelectShake();
  co_await ShowCard(winner);
  CanClose = true;
}

engine::Routine UILuckyCardPanel::SelectShake() {
  co_await engine::Seconds(kBlinkSeconds / 2);
  // Four changes make two blinks; the even count leaves the marker visible, as it was.
  for (int change = 0; change < 2 * kBlinks; ++change) {
    Select->SetActive(!Select->IsActive());
    co_await engine::Seconds(kBlinkSeconds);
  }
}

engine::Routine UILuckyCardPanel::ShowCard(int index) {
  // This reference is held across the waits, so `PrizePool` must not be resized during a draw.
  const PrizeClass& card = PrizePool[index];
  co_await engine::Seconds(kBlinkSeconds);
  engine::Hide(Select);
  // The mark keeps the won card apart once all are face up.
  for (const PrizeClass& each : PrizePool) engine::Show(each.Open->Find("Won"), &each == &card);
  card.Turn(true);
  burst->Owner().SetPosition(card.tf->Position());
  burst->Play();
  PlaySound(DBMusic::DropMoney);
  PayWithFlyIn(IsGold() ? kGoldKind : kMoneyKind, card.realMoney);
  // The winner stands alone face up for a moment before the others turn.
  co_await engine::Seconds(kRevealDelay);
  ShowAllCard(true);
}

void UILuckyCardPanel::ShowAllCard(bool show) {
  for (const PrizeClass& card : PrizePool) card.Turn(show);
}

}  // namespace game
