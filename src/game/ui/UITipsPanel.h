#pragma once

#include "engine/ui/Text.h"
#include "game/ui/StackedPanel.h"

namespace game {

/// The toast: shows the hub's `TipsString` for a second.
class UITipsPanel final : public StackedPanel {
 public:
  UITipsPanel() : StackedPanel(0.02f) {}

  void Fields(engine::FieldVisitor& field) override;
  void OnExit() override;

 private:
  void Entered() override;
  void Frame() override;

  engine::Routine LeaveAfterASecond();
  engine::Tween Fold(float scale);

  /// Keeps presses from the panels beneath.
  engine::Ref<engine::Object> Bg;
  engine::Ref<engine::Object> TipsBg;
  engine::Ref<engine::Text> text_Tips;
};

}  // namespace game
