#pragma once

#include <array>

#include "engine/ui/Image.h"
#include "game/ui/StackedPanel.h"

namespace game {

/// Five endless missions. Each claim raises its mission's target by one, so every step pays once.
class UIMissionPanel final : public StackedPanel {
 public:
  static constexpr int kMissionCount = 5;

  void Fields(engine::FieldVisitor& field) override;

 private:
  void Entered() override;
  void Started() override;
  void AddItem();
  void FreshItem(int i);
  void GetReward(int i);

  /// `Item` is the first row and the template of the others.
  engine::Ref<engine::Object> Content, Item, btn_Close, btn_Bg;
  engine::Asset<engine::Sprite> sprite_Can, sprite_CanNot;
  std::array<engine::Asset<engine::Sprite>, kMissionCount> emblems;

  std::vector<engine::Ref<engine::Object>> MissionList;
};

}  // namespace game
