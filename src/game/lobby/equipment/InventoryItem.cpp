/*
 * Draws a piece in its slot and carries it through a drag. The panel's single drag image, itself
 * an item of this class, takes a copy of the piece and follows the pointer while this item's face
 * is hidden. On release the picture is restored first, and then the panel decides what the drop
 * does.
 */
#include "game/lobby/equipment/InventoryItem.h"

#include "engine/scene/FieldVisitor.h"
#include "game/core/AudioMananger.h"
#include "game/lobby/equipment/UIEquipmentPanel.h"

namespace game {

void InventoryItem::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, face, starParent, maxSign, img_Icon, glow, starColors);
}

void InventoryItem::SetInventoryItem(const Equipment& item) {
  piece = item;
  img_Icon->sprite = piece.information.equipIconSprite;
  // Five stars use the last colour, at index 4; a higher star is held to the same one.
  glow->color = starColors[std::min(piece.star, Equipment::kMaxStar) - 1];
  engine::Show(maxSign, piece.star == Equipment::kMaxStar);
  for (int i = 0; i < starParent->ChildCount(); ++i) engine::Show(starParent->Child(i), i < piece.star);
}

void InventoryItem::PointerDown(const engine::PointerEvent&) { Panel().HideTutorial(); }

void InventoryItem::PointerClicked(const engine::PointerEvent&) {
  PlaySound(DBMusic::Click);
  Panel().ShowItemInfo(Slot());
}

void InventoryItem::DragBegan(const engine::PointerEvent&) {
  // There is one drag image, so a second finger carries nothing.
  if (Panel().DragImage()->Owner().IsActive()) return;
  // Hides the face and not the object, because an inactive item would make the slot count as empty
  // and end the drag through Disabled.
  HideThis();
  followMouseItem = Panel().DragImage();
  followMouseItem->SetInventoryItem(piece);
  engine::Show(followMouseItem);
}

void InventoryItem::Dragged(const engine::PointerEvent& event) {
  if (followMouseItem) followMouseItem->Owner().SetPosition({event.position, 0});
}

void InventoryItem::DragEnded(const engine::PointerEvent& event) {
  // A drag that was refused at its start, or already ended by Disabled, has no image and drops
  // nothing.
  if (!followMouseItem) return;
  PutDown();
  const engine::Ref<Inventory> target = event.over ? event.over->GetAbove<Inventory>() : nullptr;
  if (target && target.Get() != &Slot()) Panel().Drop(Slot(), *target);
}

// Runs at the end of a drag and also when the item is disabled half way through one. The reference
// is cleared as the image is hidden, so a second call does nothing.
void InventoryItem::PutDown() {
  if (!followMouseItem) return;
  ShowThis();
  engine::Hide(std::exchange(followMouseItem, {}));
}

Inventory& InventoryItem::Slot() const { return *Owner().GetAbove<Inventory>(); }

UIEquipmentPanel& InventoryItem::Panel() const { return *Owner().GetAbove<UIEquipmentPanel>(); }

}  // namespace game
