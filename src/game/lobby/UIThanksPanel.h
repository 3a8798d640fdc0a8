#pragma once

#include "engine/ui/Button.h"
#include "game/ui/StackedPanel.h"

namespace game {

/// Asks once whether the player likes the game, and offers the store page to one who does.
class UIThanksPanel final : public StackedPanel {
 public:
  UIThanksPanel() : StackedPanel(0) {}
  void Fields(engine::FieldVisitor& field) override;

 private:
  void Started() override;

  void Yes();
  void No();
  void Store();

  engine::Ref<engine::Button> btn_Yes, btn_No, btn_GoTo, btn_Cancel;
  /// The question, and the offer of the store page.
  engine::Ref<engine::Object> Panel1, Panel2;
};

}  // namespace game
