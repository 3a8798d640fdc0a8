#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/StackedPanel.h"

namespace game {

/// The chapter bonus: money or gold for a video, as often as the player likes. The ad manager pays it.
class UIAddMoneyPanel final : public StackedPanel {
 public:
  void Fields(engine::FieldVisitor& field) override;

 private:
  void Started() override;
  void Entered() override { Fresh(); }

  void Fresh();

  /// For gold, and for money.
  engine::Ref<engine::Button> btn_ShowAd1, btn_ShowAd2;
  engine::Ref<engine::Button> btn_Close, btn_Bg;
  engine::Ref<engine::Text> text_Gold, text_Money;
};

}  // namespace game
