#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

/// Counts up from the fight power that the player last saw, floats away and hides itself. It is shown by the
/// hub, outside the panel stack.
class UIFightPowerPanel final : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& field) override;

 private:
  void Enabled() override;
  void Init();
  void ShowScore();
  engine::Routine UpdateScore();
  engine::Routine waitToClose();
  void Close() { engine::Hide(this); }

  engine::Ref<engine::Text> text_FightPower, text_Title;
  engine::Ref<engine::Image> PowerBg;
  /// The emblem, and the shade that keeps the number readable over a busy page.
  engine::Ref<engine::CanvasGroup> trimmings;
  int FightPower = 0;
  int nowpower = 0;
};

}  // namespace game
