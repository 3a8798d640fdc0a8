/*
 * Makes three offers during a battle: the third skill slot, a help skill and a gun on trial. The
 * first two are paid from Save().ReviveGoldCoins, the third is free. The slot's offer stops time
 * until GiveupBuySkill3 runs, while the other two slide in and withdraw by themselves after a
 * while. Between offer and click the choice is kept in skillindex and randomRealid, so these must
 * not change while an offer is open.
 */
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/battle_ui/OwnedSkills.h"
#include "game/battle_ui/UICharacterPanel.h"
#include "game/combat/CharacterControllerr.h"
#include "game/core/AudioMananger.h"
#include "game/core/ResourceMananger.h"
#include "game/hub/Texts.h"
#include "game/services/LogServerManager.h"
#include "game/ui/UIEventListener.h"

namespace game {
namespace {

using engine::Random;
using engine::Rectangle;

constexpr int kThirdSlotPrice = 499;

constexpr int kHelpPrice = 10;
constexpr float kHelpSeconds = 20, kHelpSlideSeconds = 0.3f;
/// From the screen's left edge to the offer's middle.
constexpr float kHelpInset = 77;

constexpr int kFirstTrialStage = 3, kLastTrialStage = 20;
constexpr float kTrialDelay = 5, kTrialSeconds = 3.5f, kTrialSlideSeconds = 0.5f;

// Measured in the parent's own coordinates, as the slides are, so the offer meets the edge at
// whatever width the parent has.
float LeftEdge(engine::Object& box) { return Rectangle::Of(box).ParentArea().min.x; }

// Empty once the player has every gun, in which case InitTryWeapon makes no offer.
std::vector<int> LackedGuns() {
  std::vector<int> ids;
  for (const GunData& gun : MyGame::Instance().m_gunData) {
    if (!Save().HasGun(gun.ID)) ids.push_back(gun.ID);
  }
  return ids;
}

}  // namespace

// The revive page uses this too. The caller decides what is affordable, since each page has its
// own price.
void UICharacterPanel::ShowPurse(const Object& page, engine::Button& purchase, bool affordable) {
  page.Search("Purse")->Get<Text>("Text")->text = std::to_string(Save().ReviveGoldCoins);
  purchase.interactable = affordable;
}

// The third slot

void UICharacterPanel::OfferSkill3() {
  // Nothing moves on until GiveupBuySkill3 sets the scale back to 1, so every way out of this page
  // has to pass through it.
  engine::Time::SetScale(0);
  BuySkillPanel->Search("Price")->Get<Text>("Text")->text = std::to_string(kThirdSlotPrice);
  ShowPurse(*BuySkillPanel, *btn_BuySkill, Save().ReviveGoldCoins >= kThirdSlotPrice);
  engine::Show(BuySkillPanel);
}

void UICharacterPanel::Buyskill3() {
  PlaySound(DBMusic::Click);
  if (Save().ReviveGoldCoins < kThirdSlotPrice) return;
  Hub().AddPlayerGold(-kThirdSlotPrice, false, false);
  // PressSlot asks for both flags: the saved one ends the offer, and canUse lets the slot be
  // pressed in this battle without a new PrepareSlots.
  Save().HaveBuySkill3 = canUse.back() = true;
  engine::Hide(skill3Add);
  GetRandomSkill();
  // Also the normal way to close the page after a purchase, because it lets time run again.
  GiveupBuySkill3();
}

void UICharacterPanel::GetRandomSkill() {
  std::vector<int>& pool = Save().SkillPool;
  std::vector<int> spare = OwnedSkills();
  // What the first two slots hold must not appear twice. The first skill left is taken: with 1, 4,
  // 6 and 7 owned and 4 and 1 in use, the slot gets 6.
  std::erase_if(spare, [&](int id) { return id == pool.at(0) || id == pool.at(1); });
  // An id of 0 marks an empty slot, which Skill ignores; no picture is set for it.
  pool.at(2) = spare.empty() ? 0 : spare.front();
  if (spare.empty()) return;
  SetSkillImage(2);
  PlaySound(DBMusic::Select);
}

void UICharacterPanel::GiveupBuySkill3() {
  engine::Time::SetScale(1);
  engine::Hide(BuySkillPanel);
}

// The help skill

void UICharacterPanel::OpenHpSkill() {
  engine::Hide(SuperHelpImage);
  // Index 0 means healing and any other an air raid, as NewMethod reads it, so the order of
  // Skillsprites matters.
  skillindex = Random::Index(Skillsprites.size());
  SkilIcon->sprite = Skillsprites.at(skillindex);
  Object& offer = Image_HpSkill->Owner();
  offer.Get<Text>("Cost/Text")->text = std::to_string(kHelpPrice);
  Image_HpSkill->interactable = true;
  Image_HpSkill->clicked.Set([this] { BuyHelp(); });
  // With the left edge at -960 the offer comes to rest at -883.
  tween::LocalMoveX(offer, LeftEdge(offer) + kHelpInset, kHelpSlideSeconds);
  Restart("WithdrawHelpLater", WithdrawHelpLater());
}

engine::Routine UICharacterPanel::WithdrawHelpLater() {
  co_await engine::Seconds(kHelpSeconds);
  WithdrawHelp();
}

void UICharacterPanel::WithdrawHelp() {
  Object& offer = Image_HpSkill->Owner();
  // Half the offer's width beyond the edge: a width of 150 at an edge of -960 gives -1035, just
  // out of view. The offer is moved, not hidden.
  tween::LocalMoveX(offer, LeftEdge(offer) - Rectangle::Of(offer).Size().x / 2, kHelpSlideSeconds);
}

void UICharacterPanel::BuyHelp() {
  if (HaveFail || Save().ReviveGoldCoins < kHelpPrice) return;
  Hub().AddPlayerGold(-kHelpPrice, false, false);
  // Only the payment happens here; the effect is left to whoever listens for the event.
  EventCenter::Broadcast(EventTypeEnum::HPSkill);
}

void UICharacterPanel::NewMethod() {
  Image_HpSkill->interactable = false;
  SuperHelpImage->sprite = Skillsprites.at(skillindex);
  // The picture above needs the index, so it is reset only now, in the same step that reads it.
  if (std::exchange(skillindex, 0) == 0) {
    // The help heals at the highest level, whatever level the player's own skill has.
    Heal(SkillDataManager::GetSkillInfo(SkillType::Blood)->HurtAt(kMaxUpgradeLevel));
  } else {
    character->AirRaids(static_cast<int>(SkillType::AirSupport), true);
  }
  // The last fade left the picture transparent.
  SuperHelpImage->SetAlpha(1);
  engine::Show(SuperHelpImage);
  tween::Fade(SuperHelpImage, 0, 0.5f).Delay(2);
  // The 20 s timer may still be running; its own call later only sends the offer to the same place
  // again.
  WithdrawHelp();
  Hub().LogHelpSkill();
  LogServerManager::Instance().LogHelpSkill();
}

// The gun on trial

void UICharacterPanel::InitTryWeapon() {
  if (IsHero() || Save().wave < kFirstTrialStage || Save().wave > kLastTrialStage) return;
  const std::vector<int> LastgunDatas = LackedGuns();
  // Even in the right stages about half of the battles go without an offer.
  if (Random::Value() <= 0.5f || LastgunDatas.empty()) return;
  randomRealid = Random::Pick(LastgunDatas);

  // Read before the shift, since both later slides start from or lead back to this place.
  TryWeaponInitPos = GetTryWeapon->LocalPosition();
  GetTryWeapon->SetLocalPosition(TryWeaponInitPos + kLongSlide);
  engine::Show(GetTryWeapon);
  GetTryWeapon->Get<Text>("TiTle")->text = TextOf("BuyWeapon", 3);
  GetTryWeapon->Get<Text>("TryButton/Text")->text = TextOf("BuyWeapon", 4);
  GetTryWeapon->Get<Text>("NoButton/Text")->text = TextOf("BuyWeapon", 5);
  GetTryWeapon->Get<Image>("GunImage")->sprite = ResourceMananger::GetWeaponSprite(randomRealid);
  BindClick(GetTryWeapon->Find("TryButton"), [this] { TryWeapon(); });
  BindClick(GetTryWeapon->Find("NoButton"), [this] { CloseTryWeapon(); });
  Run(WaitToCloseTryWeapon());
}

engine::Routine UICharacterPanel::WaitToCloseTryWeapon() {
  co_await engine::Seconds(kTrialDelay);
  tween::LocalMove(GetTryWeapon, TryWeaponInitPos, kTrialSlideSeconds).Linear();
  PlaySound(DBMusic::RotateDown);
  // The slide in takes 0.5 s of this, so the offer rests for 3 s and leaves 8.5 s after the start
  // if nobody presses a button.
  co_await engine::Seconds(kTrialSeconds);
  CloseTryWeapon();
}

void UICharacterPanel::TryWeapon() {
  character->SelectHeroGun(randomRealid);
  CloseTryWeapon();
}

void UICharacterPanel::CloseTryWeapon() {
  // Buttons and timer all end here. The first one closes the offer; after a "no" at 6 s, the
  // timer's call at 8.5 s neither clicks nor slides again.
  if (std::exchange(HaveClickNo, true)) return;
  PlaySound(DBMusic::Click);
  tween::LocalMove(GetTryWeapon, TryWeaponInitPos + kLongSlide, kTrialSlideSeconds)
      .Linear()
      .OnComplete([this] { engine::Hide(GetTryWeapon); });
}

}  // namespace game
