#pragma once

#include "engine/render/Texture.h"
#include "game/data/records/EquipData.h"
#include "game/data/records/EquipskillData.h"

namespace game {

/// An entry of the equipment catalogue. The skill's row and icon are empty for an item without one.
struct InventoryInformation {
  const EquipData* equipData = nullptr;
  engine::Asset<engine::Sprite> equipIconSprite;
  const EquipskillData* equipskillData = nullptr;
  engine::Asset<engine::Sprite> equipSkillIconSprite;
};

}  // namespace game
