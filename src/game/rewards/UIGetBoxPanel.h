#pragma once

#include "engine/ui/Image.h"
#include "game/ui/StackedPanel.h"

namespace game {

/// Shows the box won in the last battle, and drops it into the first empty slot.
class UIGetBoxPanel final : public StackedPanel {
 public:
  void Fields(engine::FieldVisitor& field) override;

 private:
  void Started() override;

  engine::Routine waitToFly();
  engine::Vec3 Destination() const;
  void MoveComplete();
  void Leave();

  engine::Ref<engine::Image> Box, newlight;
  /// All that is behind the box until it flies.
  engine::Ref<engine::CanvasGroup> stage;
  /// Where the box goes while another page than the one with the slots is showing.
  engine::Ref<engine::Object> stageTab;
  int index = 0;
};

}  // namespace game
