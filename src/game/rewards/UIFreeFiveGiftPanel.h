#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventCenter.h"
#include "game/rewards/Prize.h"
#include "game/ui/StackedPanel.h"

namespace game {

/// The gift for every fifth stage: taken once, or three times over for a video.
class UIFreeFiveGiftPanel final : public StackedPanel {
 public:
  static Prize ComputeAward();

  void Fields(engine::FieldVisitor& field) override;

 private:
  void Started() override;

  void SetContent();
  void ShowAd();
  void GetAward(int bei);

  engine::Ref<engine::Text> text_Title, text_Info, text_Num, text_Num2;
  engine::Ref<engine::Button> btn_Single, btn_AdDouble;
  engine::Ref<engine::Image> image_Icon, image_Icon2;
  /// Gold, money, skill cards, and gun cards by their stars.
  std::vector<engine::Asset<engine::Sprite>> sprites;

  Prize gift;
  Subscriptions events;
};

}  // namespace game
