#pragma once

#include <optional>

#include "game/lobby/equipment/InventoryItem.h"

namespace game {

/// A slot for one piece of equipment, worn or in the bag.
class Inventory final : public engine::Component, public engine::PointerListener {
 public:
  /// The number of the first worn slot; the bag's slots count from 0.
  static constexpr int kFirstEquipped = 1000;

  void Fields(engine::FieldVisitor& field) override;

  bool IsEquipment() const { return inventoryIndex >= kFirstEquipped; }
  std::optional<Equipment> Contents() const;
  /// Nothing empties it.
  void SetInventoryItem(const std::optional<Equipment>& item);

  int inventoryIndex = 0;
  engine::Ref<InventoryItem> inventoryItem;
  engine::Ref<engine::Object> selectionFrame;

 private:
  void PointerDown(const engine::PointerEvent& event) override;
  void PointerClicked(const engine::PointerEvent& event) override;
};

}  // namespace game
