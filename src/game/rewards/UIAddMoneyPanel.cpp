/*
 * Offers a bonus of money or gold, each button asking for a video with its own reward code. On
 * each entry the amounts are worked out from the stage and left in the hub; the panel itself pays
 * nothing.
 */
#include "game/rewards/UIAddMoneyPanel.h"

#include "engine/scene/FieldVisitor.h"
#include "game/hub/MediumManager.h"
#include "game/ui/UIEventListener.h"

namespace game {
namespace {

constexpr int kMoneyPerChapter = 300;
constexpr int kGoldPerChapter = 3;

}  // namespace

void UIAddMoneyPanel::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, btn_ShowAd1, btn_ShowAd2, btn_Close, btn_Bg, text_Gold, text_Money);
}

void UIAddMoneyPanel::Started() {
  for (const auto& button : {btn_Bg, btn_Close}) BindClick(button, [this] { CloseWithClick(); });
  BindClick(btn_ShowAd1, [] { Hub().ShowVideo(RewardCode::ChapterGold); });
  BindClick(btn_ShowAd2, [] { Hub().ShowVideo(RewardCode::ChapterMoney); });
}

// At stage 4 this offers 1200 money and 12 gold.
void UIAddMoneyPanel::Fresh() {
  Hub().ChapterMoney = Hub().NowStage * kMoneyPerChapter;
  Hub().ChapterGold = Hub().NowStage * kGoldPerChapter;
  text_Money->text = "+" + std::to_string(Hub().ChapterMoney);
  text_Gold->text = "+" + std::to_string(Hub().ChapterGold);
}

}  // namespace game
