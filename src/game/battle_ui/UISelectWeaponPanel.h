#pragma once

#include <vector>

#include "game/combat/HeroGunItem.h"
#include "game/ui/StackedPanel.h"

namespace game {

/// The list of the player's guns, which slides in over a battle that goes on.
class UISelectWeaponPanel final : public StackedPanel {
 public:
  UISelectWeaponPanel() : StackedPanel(0, 0) {}

  void Fields(engine::FieldVisitor& field) override;

 private:
  void Created() override;
  void Entered() override;
  void Exited() override;

  /// Lists the guns that are not listed yet.
  void ComputeNewGun();
  void AddContent(int id);
  void Fresh();
  static int GetBulletSize(int id);
  void MarkGun(int id);
  void ClickItem(int id);
  void closePanel();

  engine::Ref<engine::Button> btn_Back;
  /// The view beside the list, which closes it too.
  engine::Ref<engine::Button> btn_Outside;
  engine::Ref<engine::Object> Content, SelectBg, scroll;
  /// The first gun's, which the others are copied from.
  engine::Ref<engine::Object> Item;

  std::vector<HeroGunItem> obj_Pool;
  engine::Vec3 InitPos;
  bool isClose = false;
};

}  // namespace game
