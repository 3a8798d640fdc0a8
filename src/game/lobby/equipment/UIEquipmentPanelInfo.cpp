/*
 * Fills two views of the equipment panel: the summary of the worn pieces and the details of one
 * selected slot. Both read a slot's piece through Contents() and index the stats in the order of
 * kStats. UpdateCharacterStatus ends by refreshing the skill icons, while ShowItemInfo first
 * closes the earlier selection, which is remembered in currentSelectInventory.
 */
#include <fmt/core.h>

#include <map>

#include "game/core/Numbers.h"
#include "game/lobby/equipment/UIEquipmentPanel.h"

namespace game {
namespace {

using engine::Ref;

struct StatLook {
  const char* summaryLabel;
  const char* infoLabel;
  const char* color;
};

// A row's position is also the stat's index in the property values and the text arrays, so the
// rows can't be reordered alone. The summary label has no colon because UpdateCharacterStatus
// writes one before the value.
constexpr StatLook kStats[] = {{"ATK", "ATK:", "#00FF00"},
                               {"HP", "HP:", "#FF0000"},
                               {"MP", "MP :", "#009AD6"},
                               {"DB", "DB:", "#F58220"}};

std::string Coloured(size_t stat, float value) {
  return fmt::format("<color={}>{}</color>", kStats[stat].color, ShortDecimal(value));
}

}  // namespace

void UIEquipmentPanel::SetFixedLabels() {
  for (size_t i = 0; i < std::size(kStats); ++i) text_IteminfoPropertyName[i]->text = kStats[i].infoLabel;
}

void UIEquipmentPanel::UpdateCharacterStatus() {
  Equipment::Values totals{};
  // Tells "nothing worn" from totals that are really zero: the first blanks the labels and values,
  // the second shows zeros.
  bool wearsAny = false;
  for (const Ref<Inventory>& slot : allEquipments) {
    const std::optional<Equipment> piece = slot->Contents();
    if (!piece) continue;
    wearsAny = true;
    for (size_t i = 0; i < totals.size(); ++i) totals[i] += piece->currentPropertyValue[i];
  }
  for (size_t i = 0; i < totals.size(); ++i) {
    text_CharacterPropertyName[i]->text = wearsAny ? kStats[i].summaryLabel : "";
    text_CharacterPropertyValue[i]->text = wearsAny ? ":" + Coloured(i, totals[i]) : "";
  }
  ShowWornSkills();
}

void UIEquipmentPanel::ShowWornSkills() {
  // Keyed by skill, so two pieces with the same SkillID give one icon, and the icons appear in
  // ascending SkillID.
  std::map<int, engine::Asset<engine::Sprite>> skillSprites;
  for (const Ref<Inventory>& slot : allEquipments) {
    const std::optional<Equipment> piece = slot->Contents();
    if (piece && piece->information.equipSkillIconSprite)
      skillSprites[piece->information.equipData->SkillID] = piece->information.equipSkillIconSprite;
  }
  // The row of icons grows but doesn't shrink: with three icons and one skill, the loop below
  // hides the last two.
  while (skillIcons.size() < skillSprites.size())
    skillIcons.push_back(engine::Clone(firstSkillIcon, firstSkillIcon->Owner().Parent()));
  auto next = skillSprites.begin();
  for (const Ref<engine::Image>& icon : skillIcons) {
    engine::Show(icon, next != skillSprites.end());
    if (next != skillSprites.end()) icon->sprite = next++->second;
  }
}

void UIEquipmentPanel::ShowItemInfo(Inventory& slot) {
  // Must come before the assignment below, since it takes the frame off the slot that was selected
  // until now.
  HideItemInfo();
  currentSelectInventory = slot;
  engine::Show(slot.selectionFrame);
  engine::Show(inventoryInfoPanel);

  // The slot must hold a piece, because value() throws on an empty one.
  const Equipment piece = slot.Contents().value();
  InventoryItemInfo->SetInventoryItem(piece);
  text_ItemName->text = piece.information.equipData->Name;
  text_StrengthenPrice->text = std::to_string(piece.currentStrengthenPrice);
  text_SellPrice->text = std::to_string(piece.currentSellPrice);
  img_SkillIcon->sprite = piece.information.equipSkillIconSprite;
  engine::Show(img_SkillIcon, img_SkillIcon->sprite != nullptr);
  ShowItemInfo_2(piece, "s");
}

void UIEquipmentPanel::ShowItemInfo_2(const Equipment& piece, const std::string& cooldownUnit) {
  for (size_t i = 0; i < std::size(kStats); ++i)
    text_IteminfoPropertyValue[i]->text = Coloured(i, piece.currentPropertyValue[i]);
  for (size_t line = 0; line < piece.currentShowSkill.size(); ++line) {
    const auto& [name, value] = piece.currentShowSkill[line];
    text_SkillPropertyName[line]->text = name;
    text_SkillPropertyValue[line]->text = name.empty() ? "" : ShortDecimal(value);
  }
  // Zero means that there is no cooldown to show. Otherwise it takes the last row, after the loop,
  // and so replaces a skill line written there.
  if (piece.currentSkillCD == 0) return;
  text_SkillPropertyName.back()->text = "CD :";
  text_SkillPropertyValue.back()->text = ShortDecimal(piece.currentSkillCD) + cooldownUnit;
}

void UIEquipmentPanel::HideItemInfo() {
  engine::Hide(inventoryInfoPanel);
  if (currentSelectInventory) engine::Hide(currentSelectInventory->selectionFrame);
}

}  // namespace game
