#pragma once

#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/data/SaveData.h"
#include "game/lobby/equipment/Inventory.h"
#include "game/ui/StackedPanel.h"

namespace game {

/// The equipment bag: eight worn slots and the bag's, between which pieces are dragged, merged, strengthened
/// and sold. Every change goes to the player's record at once.
class UIEquipmentPanel final : public StackedPanel {
 public:
  UIEquipmentPanel() : StackedPanel(kSlow, kSlow) {}
  void Fields(engine::FieldVisitor& field) override;

  // The catalogue and the record (UIEquipmentPanel.cpp)

  const std::vector<InventoryInformation>& GetEquipDatas() const { return equipDatas; }
  bool TryGetInformationById(int id) const { return GetInformationById(id) != nullptr; }
  /// Null for an unknown id.
  const InventoryInformation* GetInformationById(int id) const;
  /// Into the bag's first empty slot, if it has one.
  void AddNewItem(int itemId, int itemStar);
  /// Makes the bag one slot larger.
  static void SaveNewEquipData() { Save().EquipSaveDatas.emplace_back(); }

  // Trading and moving (UIEquipmentPanelActions.cpp)

  /// Merges the source's piece into the target's, or else exchanges what the two hold.
  void Drop(Inventory& source, Inventory& target);
  engine::Ref<InventoryItem> DragImage() const { return followMouseItem; }
  /// Ends the merge hint.
  void HideTutorial();

  // The read-outs (UIEquipmentPanelInfo.cpp)

  /// Selects the slot, which must hold a piece.
  void ShowItemInfo(Inventory& slot);
  void HideItemInfo();

 private:
  static constexpr size_t kEquippedSlots = 8;
  using StatTexts = std::array<engine::Ref<engine::Text>, 4>;

  void Created() override;
  void Started() override;
  void Entered() override;
  void Exited() override;

  void BuildCatalogue();
  engine::Routine Open();
  void LoadEquipSaveData();
  void ResizeBag(size_t inventoryNum);
  void SaveEquipData(const Inventory& slot);
  std::optional<Equipment> NewPiece(int itemId, int itemStar) const;
  std::optional<Equipment> ReadPiece(size_t entry) const;

  void Strengthen();
  void Sell();
  /// What the two buttons may act on now.
  std::optional<Equipment> PieceToTrade() const;
  void Merge(Inventory& source, Inventory& target);
  void Exchange(Inventory& source, Inventory& target);
  /// Every change of a slot's contents goes through here, to the record and the summary.
  void Put(Inventory& slot, const std::optional<Equipment>& piece);
  int WornPower() const;
  static void ChangeFightPower(int value);
  void ShowTutorial();
  engine::Routine PlayBlendAnimation(engine::Ref<InventoryItem> target);

  void SetFixedLabels();
  void UpdateCharacterStatus();
  void ShowWornSkills();
  /// Refreshes the box's numbers.
  void ShowItemInfo_2(const Equipment& piece, const std::string& cooldownUnit = "");

  std::array<engine::Ref<Inventory>, kEquippedSlots> allEquipments;
  /// The bag's first slot, which the others are copied from.
  engine::Ref<Inventory> firstInventory;
  engine::Ref<engine::ScrollView> bagView;
  engine::Ref<InventoryItem> followMouseItem;
  engine::Ref<engine::Object> btn_Back, btn_Strengthen, btn_Sell;
  engine::Ref<engine::Object> scrollbar, Bg, characterBg, inventoryBg;

  StatTexts text_CharacterPropertyName, text_CharacterPropertyValue;
  engine::Ref<engine::Image> firstSkillIcon;

  engine::Ref<engine::Object> inventoryInfoPanel;
  engine::Ref<Inventory> InventoryItemInfo;
  engine::Ref<engine::Text> text_ItemName, text_StrengthenPrice, text_SellPrice;
  StatTexts text_IteminfoPropertyName, text_IteminfoPropertyValue;
  engine::Ref<engine::Image> img_SkillIcon;
  std::array<engine::Ref<engine::Text>, 2> text_SkillPropertyName, text_SkillPropertyValue;

  engine::Ref<engine::ParticleSystem> particleBlend, particleStrengthen, particleSell;
  engine::Ref<engine::Object> blendItem, firstTutorialHand;

  std::vector<InventoryInformation> equipDatas;
  std::vector<engine::Ref<Inventory>> allInventories;
  /// The record's entries when the slots were last filled from it.
  std::vector<OneEquipData> oldEquipDatas;
  /// It stays selected when the info box closes.
  engine::Ref<Inventory> currentSelectInventory;
  std::vector<engine::Ref<engine::Image>> skillIcons;
  std::vector<engine::Ref<engine::Object>> blendItemPool, particleBlendPool;
  engine::Tween handMovement;
};

}  // namespace game
