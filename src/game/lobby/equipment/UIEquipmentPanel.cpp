/*
 * Joins the equipment catalogue to the player's record and fills the slots from it. Created builds
 * the catalogue once; each opening then runs Open, which loads the slots and afterwards looks for
 * a merge to hint at. In the record, entries 0 to 7 are the worn slots and the bag starts at entry
 * 8, an order that loading and saving must share. SaveEquipData carries changes back, one slot at
 * a time.
 */
#include "game/lobby/equipment/UIEquipmentPanel.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/scene/FieldVisitor.h"
#include "game/core/EventCenter.h"
#include "game/data/MyGame.h"
#include "game/ui/UIEventListener.h"

namespace game {
namespace {

using engine::Log;
using engine::Ref;

constexpr char equipSpriteLoadPath[] = "Equip/";
constexpr char equipSkillSpriteLoadPath[] = "EquipSkill/";

// The entry points into MyGame's tables, so their rows must stay in place while the panel lives. A
// skill ID below 1 means no skill; one that matches no row is logged, and the item is then treated
// as having none.
InventoryInformation Describe(const EquipData& row) {
  InventoryInformation entry{&row,
                             engine::Resources::Load<engine::Sprite>(equipSpriteLoadPath + row.IconName)};
  if (row.SkillID < 1) {
    Log::Info(fmt::format("装备:{},没有装备技能！", row.Name));
    return entry;
  }
  for (const EquipskillData& skill : MyGame::Instance().m_equipskillDatas) {
    if (skill.ID != row.SkillID) continue;
    entry.equipskillData = &skill;
    entry.equipSkillIconSprite =
        engine::Resources::Load<engine::Sprite>(equipSkillSpriteLoadPath + skill.IconName);
  }
  if (!entry.equipskillData)
    Log::Error(fmt::format("装备:{},对应的装备技能ID:{},与装备技能数据ID匹配失败！", row.Name, row.SkillID));
  return entry;
}

}  // namespace

void UIEquipmentPanel::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, allEquipments, firstInventory, bagView, followMouseItem, btn_Back, btn_Strengthen,
               btn_Sell);
  VISIT_FIELDS(field, scrollbar, Bg, characterBg, inventoryBg);
  VISIT_FIELDS(field, text_CharacterPropertyName, text_CharacterPropertyValue, firstSkillIcon);
  VISIT_FIELDS(field, inventoryInfoPanel, InventoryItemInfo, text_ItemName, text_StrengthenPrice,
               text_SellPrice);
  VISIT_FIELDS(field, text_IteminfoPropertyName, text_IteminfoPropertyValue, img_SkillIcon,
               text_SkillPropertyName, text_SkillPropertyValue);
  VISIT_FIELDS(field, particleBlend, particleStrengthen, particleSell, blendItem, firstTutorialHand);
}

// The scene holds one of each kind, and it becomes the first element here. Later copies are cloned
// from these, so none of the lists may become empty.
void UIEquipmentPanel::Created() {
  BuildCatalogue();
  allInventories = {firstInventory};
  skillIcons = {firstSkillIcon};
  blendItemPool = {blendItem};
  particleBlendPool = {particleBlend->Owner()};
}

void UIEquipmentPanel::Started() {
  // The hint is ended before the button's action runs.
  const auto bind = [this](const Ref<engine::Object>& button, void (UIEquipmentPanel::*action)()) {
    BindPress(button, [this, action] {
      HideTutorial();
      (this->*action)();
    });
  };
  bind(btn_Back, &UIEquipmentPanel::CloseWithClick);
  bind(btn_Strengthen, &UIEquipmentPanel::Strengthen);
  bind(btn_Sell, &UIEquipmentPanel::Sell);
  for (const auto& area : {scrollbar, Bg, characterBg, inventoryBg})
    BindPress(area, [this] { HideTutorial(); });
  SetFixedLabels();
}

void UIEquipmentPanel::Entered() {
  EventCenter::Broadcast(EventTypeEnum::SetTitleText, "装备");
  bagView->SetScrolled(0);
  HideItemInfo();
  Restart("Open", Open());
}

void UIEquipmentPanel::Exited() { EventCenter::Broadcast(EventTypeEnum::SetTitleText, "0"); }

// The hint comes after the load because it searches the slots' contents for a pair. Entered starts
// this by name with Restart.
engine::Routine UIEquipmentPanel::Open() {
  co_await engine::Seconds(kSlow);
  LoadEquipSaveData();
  co_await engine::Seconds(kSlow);
  ShowTutorial();
}

void UIEquipmentPanel::BuildCatalogue() {
  for (const EquipData& row : MyGame::Instance().m_equipDatas) equipDatas.push_back(Describe(row));
  Log::Info("所有装备信息数据载入完成！");
}

// Searches from the end, so the later of two rows with the same ID wins. The result points into
// `equipDatas`, which must not grow once pointers have been handed out.
const InventoryInformation* UIEquipmentPanel::GetInformationById(int id) const {
  const auto found =
      std::find_if(equipDatas.rbegin(), equipDatas.rend(),
                   [id](const InventoryInformation& entry) { return entry.equipData->ID == id; });
  return found == equipDatas.rend() ? nullptr : &*found;
}

void UIEquipmentPanel::AddNewItem(int itemId, int itemStar) {
  // A slot that has not been filled from the record yet only looks empty.
  LoadEquipSaveData();
  for (const Ref<Inventory>& slot : allInventories) {
    if (!slot->Contents()) return Put(*slot, NewPiece(itemId, itemStar));
  }
  Log::Info("物品栏空间不足！");
}

// Does nothing while the record equals the copy taken at the last load. SaveEquipData does not
// update that copy, so the first call after a change normally fills the slots again.
void UIEquipmentPanel::LoadEquipSaveData() {
  const std::vector<OneEquipData>& entries = Save().EquipSaveDatas;
  if (entries == oldEquipDatas) return Log::Info("本次打开装备栏，装备数据没有发生改变!");
  oldEquipDatas = entries;
  if (entries.empty()) return Log::Error("读取装备存档错误：存档未初始化或者存档为空！");
  // Taking the maximum first keeps the unsigned subtraction from wrapping and leaves the bag at
  // least one slot: 20 entries give 12 slots, and 3 entries give 1.
  ResizeBag(std::max(entries.size(), kEquippedSlots + 1) - kEquippedSlots);
  // One counter runs through both loops, so the bag goes on at the entry where the worn slots end.
  // The slots are filled directly, since Put would write to the record while it is being read.
  size_t entry = 0;
  for (const Ref<Inventory>& slot : allEquipments) slot->SetInventoryItem(ReadPiece(entry++));
  for (const Ref<Inventory>& slot : allInventories) slot->SetInventoryItem(ReadPiece(entry++));
  UpdateCharacterStatus();
  Log::Info("读取装备信息存档完成！");
}

// Shrinks from the back, so the first slot, the template for new ones, survives as long as
// `inventoryNum` is at least 1. Each new slot's number is its place in the list, from which
// SaveEquipData finds its entry.
void UIEquipmentPanel::ResizeBag(size_t inventoryNum) {
  for (; allInventories.size() > inventoryNum; allInventories.pop_back())
    allInventories.back()->Owner().Destroy();
  while (allInventories.size() < inventoryNum) {
    const Ref<Inventory> slot = engine::Clone(firstInventory, firstInventory->Owner().Parent());
    slot->inventoryIndex = static_cast<int>(allInventories.size());
    slot->Owner().SetName(std::to_string(slot->inventoryIndex));
    // The template may be selected at the time, and its copy would then show the frame too.
    engine::Hide(slot->selectionFrame);
    allInventories.push_back(slot);
  }
}

// Worn slot 1003 goes to entry 3 and bag slot 4 to entry 12. The record grows when the entry lies
// past its end and is not shortened here.
void UIEquipmentPanel::SaveEquipData(const Inventory& slot) {
  const size_t index = slot.IsEquipment() ? slot.inventoryIndex - Inventory::kFirstEquipped
                                          : slot.inventoryIndex + kEquippedSlots;
  std::vector<OneEquipData>& entries = Save().EquipSaveDatas;
  entries.resize(std::max(entries.size(), index + 1));
  if (const std::optional<Equipment> piece = slot.Contents()) {
    entries[index] =
        OneEquipData::Of(piece->information.equipData->ID, piece->star, piece->currentPropertyValue);
  } else {
    // A zero ID is enough to mark the entry as empty, since ReadPiece then ignores the stats left
    // in it.
    entries[index].ID = 0;
  }
}

std::optional<Equipment> UIEquipmentPanel::NewPiece(int itemId, int itemStar) const {
  if (const InventoryInformation* entry = GetInformationById(itemId)) return Equipment(*entry, itemStar);
  Log::Error(fmt::format("初始化装备信息错误：未找到与ID：{}对应的装备信息！", itemId));
  return std::nullopt;
}

// The saved ID holds the catalogue ID times kIdFactor, plus the star. If the factor were 100, 1203
// would be item 12 with three stars. An entry past the end, or one with no catalogue ID, reads as
// an empty slot.
std::optional<Equipment> UIEquipmentPanel::ReadPiece(size_t entry) const {
  if (entry >= Save().EquipSaveDatas.size()) return std::nullopt;
  const OneEquipData& saved = Save().EquipSaveDatas[entry];
  if (saved.ID / OneEquipData::kIdFactor == 0) return std::nullopt;
  std::optional<Equipment> piece =
      NewPiece(saved.ID / OneEquipData::kIdFactor, saved.ID % OneEquipData::kIdFactor);
  // The saved stats replace the fresh ones from the constructor, otherwise each load would lose
  // the rolled and merged values. The prices are not restored but follow from the star.
  if (piece)
    piece->currentPropertyValue = {saved.Property1, saved.Property2, saved.Property3, saved.Property4};
  return piece;
}

}  // namespace game
