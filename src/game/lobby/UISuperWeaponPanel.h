#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/StackedPanel.h"

namespace game {

/// Sells, for gold, the four-star guns that the player has nothing of. No screen opens it.
class UISuperWeaponPanel final : public StackedPanel {
 public:
  void Fields(engine::FieldVisitor& field) override;

 private:
  void Created() override;
  void Entered() override;
  void Exited() override;

  void ShowOffer(bool NeedShow);
  void SetGunData();
  /// Turns to the next gun, or with -1 to the one before.
  void Turn(int step);
  void BuyWeapon();

  engine::Ref<engine::Object> BuyItem, SoldOut, btn_Back, btn_Left, btn_Right, btn_Buy, btn_Close;
  engine::Ref<engine::Text> text_Title, text_Name, text_Tips, text_Money;
  engine::Ref<engine::Image> image_Gun;

  /// The guns on offer, and the shown one's place among them.
  std::vector<int> NeedShowGunID;
  int index = 0;
  engine::Vec3 Pos_Left, Pos_Right;
  engine::Tween tween_Left, tween_Right;
};

}  // namespace game
