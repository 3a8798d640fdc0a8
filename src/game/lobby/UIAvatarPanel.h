#pragma once

#include "game/ui/StackedPanel.h"

namespace game {

/// The choice of the player's portrait.
class UIAvatarPanel final : public StackedPanel {
 public:
  UIAvatarPanel() : StackedPanel(kSlow, kSlow) {}
  void Fields(engine::FieldVisitor& field) override;

 private:
  void Started() override;

  void Choose(int index);
  void MarkChosen();

  engine::Ref<engine::Object> btn_Back, btn_BackBg;
  /// The first portrait, which the others are copied from.
  engine::Ref<engine::Object> avatar;
  engine::Ref<engine::Object> avatarParent;
};

}  // namespace game
