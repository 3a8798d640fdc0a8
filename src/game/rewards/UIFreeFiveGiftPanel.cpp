/*
 * Offers one random gift, drawn when the panel starts and held in `gift`, so that both buttons and
 * both amounts refer to the same prize. One button claims it as it is; the other asks for a video,
 * and that claim arrives through an event. Both ways end in `GetAward`, which closes the panel,
 * hands the prize to the pop-up and clears the saved flag.
 */
#include "game/rewards/UIFreeFiveGiftPanel.h"

#include "engine/core/Random.h"
#include "engine/scene/FieldVisitor.h"
#include "game/core/AudioMananger.h"
#include "game/hub/MediumManager.h"
#include "game/hub/Texts.h"
#include "game/rewards/UIGetPrizePanel.h"
#include "game/services/LogServerManager.h"
#include "game/ui/UIEventListener.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

constexpr std::array<Prize, 3> kGifts = {
    {{PrizeKind::Gold, 4}, {PrizeKind::Money, 400}, {PrizeKind::Cards, 7}}};
// Only the label uses this. The amount paid follows the factor that the event carries, so the two
// must agree.
constexpr int kVideoFactor = 3;

std::string AmountText(int amount) { return " X " + std::to_string(amount); }

}  // namespace

Prize UIFreeFiveGiftPanel::ComputeAward() {
  Prize award = engine::Random::Pick(kGifts);
  if (award.kind == PrizeKind::Cards) {
    const float v = engine::Random::Value();
    // Skill cards come up 40% of the time, one-star guns 40% and two-star guns 20%: a `v` of 0.85
    // gives level 2.
    award.level = v < 0.4f ? 0 : v < 0.8f ? 1 : 2;
    award.skill = award.level == 0;
  }
  return award;
}

void UIFreeFiveGiftPanel::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, text_Title, text_Info, text_Num, text_Num2, btn_Single, btn_AdDouble);
  VISIT_FIELDS(field, image_Icon, image_Icon2, sprites);
}

void UIFreeFiveGiftPanel::Started() {
  gift = ComputeAward();
  SetContent();
  BindPress(btn_Single, [this] {
    PlaySound(DBMusic::Click);
    GetAward(1);
  });
  BindPress(btn_AdDouble, [this] { ShowAd(); });
  events.Listen(EventTypeEnum::DoubleFiveFreeGift, {this, &UIFreeFiveGiftPanel::GetAward});
}

void UIFreeFiveGiftPanel::SetContent() {
  text_Title->text = TextOf("NewGift", 0);
  text_Info->text = TextOf("NewGift", 1);
  btn_Single->Owner().Get<engine::Text>("Text")->text = TextOf("NewGift", 2);
  btn_AdDouble->Owner().Get<engine::Text>("Text")->text = TextOf("NewGift", 3);
  // Only guns have a level above 0, so a skill card is at 2 and a two-star gun at 2 + 2 = 4; the
  // list needs five sprites.
  image_Icon->sprite = image_Icon2->sprite = sprites.at(static_cast<int>(gift.kind) + gift.level);
  text_Num->text = AmountText(gift.num);
  text_Num2->text = AmountText(gift.num * kVideoFactor);
}

void UIFreeFiveGiftPanel::ShowAd() {
  PlaySound(DBMusic::Click);
  Hub().ShowVideo(RewardCode::DoubleFiveFreeGift);
}

void UIFreeFiveGiftPanel::GetAward(int bei) {
  UIManager::Instance().Dismiss(*this);
  Prize prize = gift;
  prize.num *= bei;
  UIGetPrizePanel::Give(prize);
  Save().Show5Gift = 0;
  LogServerManager::Instance().LogStringEvent("广告_5关间隔礼物");
}

}  // namespace game
