/*
 * Carries out what the player does with a piece: strengthening, selling, merging and exchanging.
 * Each action works on a copy of the piece and hands the result to Put, which updates the slot,
 * the record and, for a worn slot, the summary. Fight power is adjusted apart from that, by the
 * actions that can change what is worn. The merge hint and the merge animation only show things
 * and leave the record alone.
 */
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioMananger.h"
#include "game/core/Numbers.h"
#include "game/hub/MediumManager.h"
#include "game/hub/Texts.h"
#include "game/lobby/equipment/UIEquipmentPanel.h"

namespace game {
namespace {

using engine::Object;
using engine::Ref;

/// The merge hint looks only at the start of the bag.
constexpr size_t kHintSlots = 12;
constexpr float kHintSeconds = 1;
constexpr float kBlendReach = 100;
constexpr float kBlendOutSeconds = 0.1f;
constexpr float kBlendInSeconds = 0.05f;

// Only bag slots merge, so a drop to or from a worn slot is an exchange. Both slots are checked
// for a piece before the contents are read.
bool CanMerge(const Inventory& a, const Inventory& b) {
  return !a.IsEquipment() && !b.IsEquipment() && a.Contents() && b.Contents() &&
         a.Contents()->CanMergeWith(*b.Contents());
}

/// The first of the pool that is not busy, or a new copy; moved to `place`.
Ref<Object> TakeIdle(std::vector<Ref<Object>>& pool, engine::Vec3 place, bool (*isBusy)(const Ref<Object>&)) {
  const auto idle = std::find_if_not(pool.begin(), pool.end(), isBusy);
  Ref<Object> taken = idle != pool.end() ? *idle : pool.emplace_back(pool[0]->Clone(pool[0]->Parent()));
  taken->SetPosition(place);
  return taken;
}

// Moves the two halves in opposite directions. Only the second tween is returned, but both last
// equally long, so waiting for it covers the pair.
engine::Tween Slide(const Ref<Object>& halves, float reach, float seconds, engine::Ease ease) {
  tween::LocalMoveX(halves->Child(0), -reach, seconds).Easing(ease);
  return tween::LocalMoveX(halves->Child(1), reach, seconds).Easing(ease);
}

}  // namespace

// Put stores the changed copy; without it the new roll would be lost. The roll alters neither
// price nor star, so the price tested is the price paid, and fight power needs no change.
void UIEquipmentPanel::Strengthen() {
  PlaySound(DBMusic::Buy);
  std::optional<Equipment> piece = PieceToTrade();
  if (!piece) return;
  if (Save().PlayerMoney < piece->currentStrengthenPrice) return SetTips(TextOf(Tip::NotEnoughMoney));
  piece->Strengthen();
  Put(*currentSelectInventory, piece);
  ShowItemInfo_2(*piece);
  particleStrengthen->Play();
  Hub().AddPlayerMoney(-piece->currentStrengthenPrice, true, false);
}

void UIEquipmentPanel::Sell() {
  PlaySound(DBMusic::DropMoney);
  // This copy outlives the emptied slot and still gives the star value and the price below. The
  // slot stays selected, but a second press finds it empty and sells nothing.
  const std::optional<Equipment> piece = PieceToTrade();
  if (!piece) return;
  Put(*currentSelectInventory, std::nullopt);
  if (currentSelectInventory->IsEquipment()) ChangeFightPower(-piece->StarValue());
  Hub().AddPlayerMoney(piece->currentSellPrice, true, true);
  particleSell->Play();
  HideItemInfo();
}

// The strengthening effect serves as a lock: while it plays, both buttons get nothing to act on.
std::optional<Equipment> UIEquipmentPanel::PieceToTrade() const {
  if (!currentSelectInventory) return std::nullopt;
  if (!particleStrengthen->IsPlaying()) return currentSelectInventory->Contents();
  engine::Log::Info("你点的太快啦！");
  return std::nullopt;
}

void UIEquipmentPanel::Drop(Inventory& source, Inventory& target) {
  CanMerge(source, target) ? Merge(source, target) : Exchange(source, target);
}

// The target keeps its place and gains the star, while its new stats grow from the source's. The
// source is read before it is emptied. Both slots are in the bag, so fight power stays the same.
void UIEquipmentPanel::Merge(Inventory& source, Inventory& target) {
  Equipment merged = *target.Contents();
  merged.UpStar(source.Contents()->currentPropertyValue);
  Put(target, merged);
  Put(source, std::nullopt);
  Run(PlayBlendAnimation(target.inventoryItem));
  PlaySound(DBMusic::GiftReiceve);
  if (currentSelectInventory == source || currentSelectInventory == target) ShowItemInfo(target);
}

// `displaced` is copied before the target is overwritten; if the target was empty, the source ends
// up empty. Measuring the worn power before and after covers every pairing: a worn two-star piece
// replaced by a three-star one gives 1200 - 500 = 700, and a swap of two worn pieces gives 0.
void UIEquipmentPanel::Exchange(Inventory& source, Inventory& target) {
  const int powerBefore = WornPower();
  const std::optional<Equipment> displaced = target.Contents();
  Put(target, source.Contents());
  Put(source, displaced);
  // The info box follows the selected piece to its new slot. If the target was empty there is no
  // piece to follow, and ShowItemInfo needs one.
  if (currentSelectInventory == source) {
    ShowItemInfo(target);
  } else if (currentSelectInventory == target && displaced) {
    ShowItemInfo(source);
  }
  ChangeFightPower(WornPower() - powerBefore);
}

// The slot must be set first, because SaveEquipData reads the contents back from it.
void UIEquipmentPanel::Put(Inventory& slot, const std::optional<Equipment>& piece) {
  slot.SetInventoryItem(piece);
  SaveEquipData(slot);
  if (slot.IsEquipment()) UpdateCharacterStatus();
}

int UIEquipmentPanel::WornPower() const {
  int power = 0;
  for (const Ref<Inventory>& slot : allEquipments) {
    if (const std::optional<Equipment> piece = slot->Contents()) power += piece->StarValue();
  }
  return power;
}

void UIEquipmentPanel::ChangeFightPower(int value) {
  if (value == 0) return;
  AddClamped(Save().FightPower, value);
  Hub().ShowPowerFight();
}

// Takes the first pair that can merge and moves the hand from the later slot to the earlier one,
// over and over. At most 12 slots are compared, which is 66 pairs. A visible hand means that a
// hint is already running.
void UIEquipmentPanel::ShowTutorial() {
  if (firstTutorialHand->IsActive()) return;
  const size_t count = std::min(allInventories.size(), kHintSlots);
  for (size_t i = 0; i < count; ++i) {
    for (size_t j = i + 1; j < count; ++j) {
      if (!CanMerge(*allInventories[i], *allInventories[j])) continue;
      engine::Show(firstTutorialHand);
      firstTutorialHand->SetPosition(allInventories[j]->Owner().Position());
      // The tween works in the parent's local space, so the slot's position is converted first.
      const engine::Vec3 posEnd = firstTutorialHand->Parent()->ToLocal(allInventories[i]->Owner().Position());
      handMovement =
          tween::LocalMove(firstTutorialHand, posEnd, kHintSeconds).Linear().Loops(engine::Tween::kForever);
      return;
    }
  }
  engine::Log::Info("背包中没有可以合成的装备！");
}

// The movement loops for ever, so it has to be killed as well as hidden. Hiding the hand also lets
// ShowTutorial start again.
void UIEquipmentPanel::HideTutorial() {
  handMovement.Kill();
  engine::Hide(firstTutorialHand);
}

// Expects the merged piece to be in the target already, since the halves take their picture from
// it. The target's face stays hidden while they slide apart and back, for 0.15 seconds in all.
engine::Routine UIEquipmentPanel::PlayBlendAnimation(Ref<InventoryItem> target) {
  const engine::Vec3 place = target->Owner().Position();
  const Ref<Object> halves =
      TakeIdle(blendItemPool, place, [](const Ref<Object>& one) { return one->IsActive(); });
  for (const Ref<Object>& half : halves->Children()) {
    // A pair from the pool may have been used before, so its position and picture are set anew.
    half->SetLocalPosition({});
    half->Get<engine::Image>()->sprite = target->Piece().information.equipIconSprite;
  }
  target->HideThis();
  engine::Show(halves);
  co_await Slide(halves, kBlendReach, kBlendOutSeconds, engine::Ease::OutQuart);
  co_await Slide(halves, 0, kBlendInSeconds, engine::Ease::InQuart);
  const Ref<Object> burst = TakeIdle(particleBlendPool, place, [](const Ref<Object>& one) {
    return one->Get<engine::ParticleSystem>()->IsPlaying();
  });
  burst->Get<engine::ParticleSystem>()->Play();
  target->ShowThis();
  // An active pair counts as busy, so hiding it returns it to the pool.
  engine::Hide(halves);
}

}  // namespace game
