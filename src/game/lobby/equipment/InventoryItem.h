#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "game/lobby/equipment/Equipment.h"

namespace game {

class Inventory;
class UIEquipmentPanel;

/// The picture of a piece of equipment in a slot, which can be tapped and dragged to another slot.
class InventoryItem final : public engine::Component,
                            public engine::PointerListener,
                            public engine::DragListener {
 public:
  void Fields(engine::FieldVisitor& field) override;

  const Equipment& Piece() const { return piece; }
  void SetInventoryItem(const Equipment& item);
  /// Only its pictures: the slot still holds it.
  void HideThis() { engine::Hide(face); }
  void ShowThis() { engine::Show(face); }

 private:
  void PointerDown(const engine::PointerEvent& event) override;
  void PointerClicked(const engine::PointerEvent& event) override;
  void DragBegan(const engine::PointerEvent& event) override;
  void Dragged(const engine::PointerEvent& event) override;
  void DragEnded(const engine::PointerEvent& event) override;
  void Disabled() override { PutDown(); }

  void PutDown();
  Inventory& Slot() const;
  UIEquipmentPanel& Panel() const;

  engine::Ref<engine::Object> face, starParent, maxSign;
  engine::Ref<engine::Image> img_Icon, glow;
  /// The glow's colour for each number of stars.
  std::array<engine::Color, Equipment::kMaxStar> starColors;

  Equipment piece;
  /// The panel's drag image, while it stands for this item.
  engine::Ref<InventoryItem> followMouseItem;
};

}  // namespace game
