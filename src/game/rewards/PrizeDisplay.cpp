/*
 * Pays a prize into the player's record at once, then plays it out on screen in two steps. `Grant`
 * pays, keeps the picture, its target and the landing event in `flight`, and pops the picture in
 * before spinning rays. `FlyAway` reads `flight` to send the picture off and broadcasts the event
 * on landing. So `Grant` has to come first, and its rays spin until `FlyAway` kills their tween.
 */
#include "game/rewards/PrizeDisplay.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/EventCenter.h"
#include "game/hub/MediumManager.h"
#include "game/rewards/CardFace.h"

namespace game {
namespace {

using engine::Ease;

constexpr float kPopSeconds = 0.5f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kCardShrinkSeconds = 0.4f;
constexpr float kFadeSeconds = 0.1f;
constexpr float kJumpPower = 10;
constexpr float kRayDegreesPerSecond = 20;
constexpr float kShadeAlpha = 0.88f;

Card CardOf(const Prize& prize) {
  if (prize.id != 0) return {prize.skill, prize.id};
  return prize.skill ? Card::RandomSkill() : Card::RandomGun(prize.level);
}

}  // namespace

engine::Tween PopIn(const engine::AnyObject& object) {
  object->SetLocalScale(0);
  return tween::Scale(object, 1, kPopSeconds).Easing(Ease::OutBack);
}

void PrizeDisplay::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, Card, Money, Gold, Light, GoldPos, MoneyPos, WeaponPos, SkillPos, text_Num, shade,
               burst);
}

void PrizeDisplay::Grant(const Prize& prize) {
  flight = GrantToRecord(prize);
  engine::Show(this);
  ShowRays();
  for (const auto& picture : {Card, Money, Gold}) picture->SetActive(picture == flight.picture);
  text_Num->text = std::to_string(prize.num);
  // For cards the count goes to `CardFace` instead, so this number is hidden.
  engine::Show(text_Num, flight.picture != Card);
  PopIn(text_Num);
  if (!flight.picture) return;
  // The picture may still carry tweens from an earlier flight; they would fight the new position
  // and scale.
  engine::Tween::KillAll(*flight.picture);
  flight.picture->SetLocalPosition(Light->LocalPosition());
  PopIn(flight.picture);
}

PrizeDisplay::Flight PrizeDisplay::GrantToRecord(const Prize& prize) {
  switch (prize.kind) {
    case PrizeKind::Gold:
      Hub().AddPlayerGold(prize.num, false, false);
      return {Gold, GoldPos, EventTypeEnum::ShowGold};
    case PrizeKind::Money:
      Hub().AddPlayerMoney(prize.num, false, false);
      return {Money, MoneyPos, EventTypeEnum::ShowMoney};
    case PrizeKind::Cards: {
      // A random card is drawn once, here, so the card granted is also the card shown. The
      // `game::` is needed because the member `Card` hides the type.
      const game::Card card = CardOf(prize);
      card.Grant(prize.num);
      Card->GetBelow<CardFace>()->Show(card, prize.num);
      return {Card, card.isSkill ? SkillPos : WeaponPos, EventTypeEnum::NewSkillRedPoint};
    }
  }
  return {};
}

void PrizeDisplay::ShowRays() {
  engine::Tween::KillAll(*Light);
  Light->SetLocalScale(0);
  Light->SetLocalEuler({});
  tween::Fade(Light->Get<engine::CanvasGroup>(), 1, kFadeSeconds);
  tween::Scale(Light, 1, kPopSeconds).Easing(Ease::OutQuart);
  // Each loop lasts a second and starts where the last one ended, so the rays turn on steadily
  // instead of snapping back.
  rotateTween = tween::Spin(Light, {0, 0, kRayDegreesPerSecond}, 1)
                    .Linear()
                    .Loops(engine::Tween::kForever, engine::Loop::Incremental);
  tween::Fade(shade, kShadeAlpha, kFadeSeconds);
  burst->Play();
}

engine::Routine PrizeDisplay::FlyAway() {
  rotateTween.Kill();
  tween::Fade(Light->Get<engine::CanvasGroup>(), 0, kFadeSeconds);
  tween::Fade(shade, 0, kFlightSeconds);
  engine::Hide(text_Num);
  if (flight.picture) {
    const bool isCard = flight.picture == Card;
    tween::Scale(flight.picture, 0, isCard ? kCardShrinkSeconds : kFlightSeconds)
        .Easing(isCard ? Ease::Linear : Ease::InQuad);
    // Cards arc one way, gold and money the other. The callback holds its own copy of the event,
    // since `flight` is overwritten by the next `Grant`.
    tween::Jump(flight.picture, flight.target->Position(), isCard ? kJumpPower : -kJumpPower, 1,
                kFlightSeconds)
        .OnComplete([landing = flight.landing] { EventCenter::Broadcast(landing); });
  }
  co_await engine::Seconds(kFlightSeconds);
  engine::Hide(this);
}

}  // namespace game
