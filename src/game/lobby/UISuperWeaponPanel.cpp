/*
 * Offers the rarest guns that the player lacks, one at a time, with arrows to turn between them.
 * The list of guns is gathered once on creation, and buying one removes it. A single index picks
 * the gun that is shown and sold, so it must stay inside the list whenever an offer is visible.
 * When nothing is left, the sold-out view takes the offer's place.
 */
#include "game/lobby/UISuperWeaponPanel.h"

#include <algorithm>

#include "engine/scene/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioMananger.h"
#include "game/core/EventCenter.h"
#include "game/core/ResourceMananger.h"
#include "game/hub/MediumManager.h"
#include "game/hub/Texts.h"
#include "game/lobby/Upgrades.h"
#include "game/rewards/UIGetPrizePanel.h"
#include "game/ui/UIEventListener.h"

namespace game {
namespace {

using Event = EventTypeEnum;

const engine::Vec3 vector20{20, 0, 0};
constexpr int kPrizeCardStars = 3;

// Gun ids start at 1 and the saved lists at 0. A gun is lacking only when it has neither cards nor
// a level.
bool IsLacking(int id) {
  return Save().WeaponCardNumList.at(id - 1) == 0 && Save().WeaponLevelList.at(id - 1) == 0;
}

engine::Tween Bounce(const engine::Ref<engine::Object>& arrow, engine::Vec3 home, engine::Vec3 offset) {
  // Starts from the stored home position and not from where the arrow stands, so repeated openings
  // do not make it drift. A home x of -400 with an offset of 20 swings between -380 and -400.
  arrow->SetLocalPosition(home + offset);
  return tween::LocalMoveX(arrow, home.x, 1)
      .Easing(engine::Ease::InQuad)
      .Loops(engine::Tween::kForever, engine::Loop::BackAndForth);
}

}  // namespace

void UISuperWeaponPanel::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, BuyItem, SoldOut, btn_Back, btn_Left, btn_Right, btn_Buy, btn_Close);
  VISIT_FIELDS(field, text_Title, text_Name, text_Tips, text_Money, image_Gun);
}

void UISuperWeaponPanel::Created() {
  for (const GunData& gun : MyGame::Instance().m_gunData) {
    if (gun.Star == kRarestStars && IsLacking(gun.ID)) NeedShowGunID.push_back(gun.ID);
  }
  // Taken before Entered first sets the arrows moving; later they may be caught in mid-swing.
  Pos_Left = btn_Left->LocalPosition();
  Pos_Right = btn_Right->LocalPosition();
  text_Title->text = TextOf("SuperWeapon", 0);
  text_Tips->text = TextOf("SuperWeapon", 1);
  for (const auto& way : {btn_Back, btn_Close}) BindClick(way, [this] { CloseWithClick(); });
  BindClick(btn_Left, [this] { Turn(-1); });
  BindClick(btn_Right, [this] { Turn(1); });
  BindClick(btn_Buy, [this] { BuyWeapon(); });
}

void UISuperWeaponPanel::Entered() {
  EventCenter::Broadcast(Event::SetTitleText, TextOf("SuperWeapon", 0));
  ShowOffer(std::any_of(NeedShowGunID.begin(), NeedShowGunID.end(), IsLacking));
  // The checks keep a second tween from pulling at an arrow that already has one. The offsets have
  // opposite signs, so the arrows mirror each other.
  if (!tween_Left) tween_Left = Bounce(btn_Left, Pos_Left, vector20);
  if (!tween_Right) tween_Right = Bounce(btn_Right, Pos_Right, -vector20);
}

void UISuperWeaponPanel::Exited() {
  tween_Left.Kill();
  tween_Right.Kill();
  EventCenter::Broadcast(Event::SetTitleText, "0");
}

void UISuperWeaponPanel::ShowOffer(bool NeedShow) {
  BuyItem->SetActive(NeedShow);
  SoldOut->SetActive(!NeedShow);
  // Skipped when sold out, because SetGunData reads the list at index and an empty list would
  // throw.
  if (NeedShow) SetGunData();
}

void UISuperWeaponPanel::SetGunData() {
  const GunData& gun = *GunDataManager::GetGunInfo(NeedShowGunID.at(index));
  text_Name->text = gun.Name;
  text_Money->text = std::to_string(gun.Price);
  image_Gun->sprite = ResourceMananger::GetWeaponSprite(gun.ID);
}

void UISuperWeaponPanel::Turn(int step) {
  const int count = static_cast<int>(NeedShowGunID.size());
  // Without guns the modulo below would divide by zero.
  if (count == 0) return;
  // Adding count keeps the sum from going negative: with 3 guns, stepping back from 0 gives (0 - 1
  // + 3) % 3 = 2.
  index = (index + step + count) % count;
  PlaySound(DBMusic::Click);
  SetGunData();
}

void UISuperWeaponPanel::BuyWeapon() {
  if (NeedShowGunID.empty()) return;
  const int id = NeedShowGunID.at(index);
  // Payment comes first; if it fails, neither the list nor the player's cards change.
  if (!SpendGold(GunDataManager::GetGunInfo(id)->Price, false)) return;
  UIGetPrizePanel::Give(
      {.kind = PrizeKind::Cards, .num = kCardsWithPurchase, .level = kPrizeCardStars, .id = id});
  std::erase(NeedShowGunID, id);
  // The old index may now lie past the end, so the offer starts again at the first gun.
  index = 0;
  ShowOffer(!NeedShowGunID.empty());
  EventCenter::Broadcast(Event::OutUseSuperWeapon, id);
}

}  // namespace game
