#pragma once

#include "game/rewards/PrizeDisplay.h"
#include "game/ui/StackedPanel.h"

namespace game {

/// The "you got" pop-up: it grants one prize, shows it and closes itself.
class UIGetPrizePanel final : public StackedPanel {
 public:
  /// Pushes the pop-up with this prize.
  static void Give(const Prize& prize);

  UIGetPrizePanel() : StackedPanel(0) {}
  void Fields(engine::FieldVisitor& field) override;

  void OpenShowPanel(const Prize& prize);

 private:
  engine::Routine waitToCloseShowPanel();

  engine::Ref<PrizeDisplay> ShowPanel;
};

}  // namespace game
