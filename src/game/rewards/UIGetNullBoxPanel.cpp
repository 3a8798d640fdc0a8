/*
 * Offers to open a box at once for gold or, at level 1, for a video as well. `Started` takes the
 * level from the hub and derives the price from it. Gold is paid in `Yes`, while a watched video
 * comes back as an event; both end in `OpenTheBox`, which dismisses the panel before opening the
 * box.
 */
#include "game/rewards/UIGetNullBoxPanel.h"

#include "engine/scene/FieldVisitor.h"
#include "game/core/AudioMananger.h"
#include "game/hub/MediumManager.h"
#include "game/hub/Texts.h"
#include "game/rewards/Boxes.h"
#include "game/services/LogServerManager.h"
#include "game/ui/UIEventListener.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

/// The gold that a box costs, by its level less one.
constexpr std::array MoneyPool = {10, 30, 80};
constexpr engine::Vec3 AddPos{190, 0, 0};

}  // namespace

void UIGetNullBoxPanel::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, btn_Yes, btn_No, btn_Video, image_Box);
  VISIT_FIELDS(field, text_Money, text_Title, text_Content, text_Yes, text_No, text_Open);
}

void UIGetNullBoxPanel::Started() {
  SetContent();
  PlaySound(DBMusic::Click);
  // Level 0 would index before the start of the price table, so it counts as 1. Level 2 costs 30
  // gold; a level above 3 makes `at` throw.
  level = std::max(Hub().BoxNumLevel, 1);
  money = MoneyPool.at(level - 1);
  text_Money->text = std::to_string(money);
  image_Box->sprite = BoxPicture(level);
  if (level == 1) MakeRoomForVideo();
  BindPress(btn_Yes, [this] { Yes(); });
  BindPress(btn_No, [this] { Close(); });
  BindPress(btn_Video, [] { Hub().ShowVideo(RewardCode::NoPosBox); });
  events.Listen(EventTypeEnum::NullPosCallBack, {this, &UIGetNullBoxPanel::NullPosCallBack});
}

void UIGetNullBoxPanel::SetContent() {
  int row = 0;
  // The order here is the order of the rows in the "GetNull" texts: the title takes row 0,
  // `text_Open` row 4.
  for (const auto& label : {text_Title, text_Content, text_Yes, text_No, text_Open})
    label->text = TextOf("GetNull", row++);
}

void UIGetNullBoxPanel::MakeRoomForVideo() {
  // These moves are relative to the present positions, so a second call would push the buttons
  // further apart.
  btn_Yes->Owner().SetLocalPosition(btn_Yes->Owner().LocalPosition() - AddPos);
  btn_No->Owner().SetLocalPosition(btn_No->Owner().LocalPosition() + AddPos);
  engine::Show(btn_Video);
}

void UIGetNullBoxPanel::Yes() {
  PlaySound(DBMusic::Click);
  // Returning before anything is taken leaves the panel open for another choice.
  if (Save().ReviveGoldCoins < money) return SetTips(TextOf(Tip::NotEnoughGold));
  Hub().AddPlayerGold(-money, true, false);
  OpenTheBox();
}

void UIGetNullBoxPanel::Close() {
  CloseWithClick();
  Hub().isOpenBoxPanel = false;
}

void UIGetNullBoxPanel::NullPosCallBack() {
  LogServerManager::Instance().LogStringEvent("广告_开启多余箱子");
  OpenTheBox();
}

void UIGetNullBoxPanel::OpenTheBox() {
  UIManager::Instance().Dismiss(*this);
  OpenBoxes(level);
}

}  // namespace game
