#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventCenter.h"
#include "game/ui/StackedPanel.h"

namespace game {

/// The lobby's Money tab: free money and a daily box on timers, and two boxes for gold.
class UIMoneyPanel final : public StackedPanel {
 public:
  void Fields(engine::FieldVisitor& field) override;

 private:
  void Entered() override;
  void Started() override;
  void Frame() override { FreshCountdowns(); }

  void SetContent();
  void FreshCountdowns();
  /// True when the wait is over.
  bool ShowCountdown(const engine::Button& button, engine::Text& status, double secondsLeft) const;

  void GetFreeReward();
  void GetDailyReward();
  void GetDailyRewardCallBack();
  void OfferBox(std::string_view entry, int level, int price);
  void BuyBox(int level, int price);
  void ClosePanel();

  engine::Ref<engine::Object> Content, image_Video;
  engine::Ref<engine::Button> btn_GainGift, btn_DailyGain;
  engine::Ref<engine::Text> moneyText, dailyMoneyText;
  engine::Asset<engine::Sprite> red_sprite, green_Sprite;

  bool CanGain = false;
  bool DailyCanGain = false;
  Subscriptions events;
};

}  // namespace game
