/*
 * Keeps a slot's piece in its child item and passes presses on the slot to the panel above it.
 */
#include "game/lobby/equipment/Inventory.h"

#include "engine/scene/FieldVisitor.h"
#include "game/lobby/equipment/UIEquipmentPanel.h"

namespace game {

void Inventory::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, inventoryIndex, inventoryItem, selectionFrame);
}

// The item's active flag decides whether the slot is full. Emptying a slot only hides the item,
// whose Piece() still returns the old piece, so ask here instead.
std::optional<Equipment> Inventory::Contents() const {
  return inventoryItem->Owner().IsActive() ? std::optional(inventoryItem->Piece()) : std::nullopt;
}

void Inventory::SetInventoryItem(const std::optional<Equipment>& item) {
  engine::Show(inventoryItem, item.has_value());
  if (item) inventoryItem->SetInventoryItem(*item);
}

void Inventory::PointerDown(const engine::PointerEvent&) {
  Owner().GetAbove<UIEquipmentPanel>()->HideTutorial();
}

void Inventory::PointerClicked(const engine::PointerEvent&) {
  Owner().GetAbove<UIEquipmentPanel>()->HideItemInfo();
}

}  // namespace game
