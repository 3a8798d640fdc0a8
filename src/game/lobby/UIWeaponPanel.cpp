/*
 * Builds a card for each gun and lets the player unlock, level up and strengthen it. The cards are
 * made once, by rising stars, and refreshed from the save at each opening; owned guns then move
 * ahead of locked ones. Levels, card counts and strengthening live in saved lists reached through
 * the card's own index, not its place in the row. Each purchase pays first, changes the save and
 * then redraws what depends on it.
 */
#include "game/lobby/UIWeaponPanel.h"

#include "engine/scene/FieldVisitor.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/AudioMananger.h"
#include "game/core/Numbers.h"
#include "game/core/ResourceMananger.h"
#include "game/hub/MediumManager.h"
#include "game/hub/Texts.h"
#include "game/lobby/GunStats.h"
#include "game/lobby/Upgrades.h"
#include "game/services/LogServerManager.h"
#include "game/ui/UIEventListener.h"

namespace game {
namespace {

using engine::Image;
using engine::Object;
using engine::Ref;
using engine::Slider;
using engine::Text;
using Event = EventTypeEnum;

// The names go by position with the stats from StatsOf and the prop sprites, so the three orders
// must agree.
constexpr std::array PropNameString = {"Fire:", "Size:", "Speed:", "Reload:"};
/// The guns that every player begins with stay at the front.
constexpr int kFixedCards = 3;
constexpr float kCardPitch = 730;

const GunData& GunOf(int id) { return *GunDataManager::GetGunInfo(id); }
// Returns a reference into the save, so a change through it is a change to the save; CardsOf does
// the same.
int& LevelOf(int index) { return Save().WeaponLevelList.at(index); }
int& CardsOf(int index) { return Save().WeaponCardNumList.at(index); }
bool IsMaxed(int index) { return LevelOf(index) >= kMaxUpgradeLevel; }
// The table is read at the present level for the price of the next. A maxed gun is answered with 0
// before the lookup, which might have no entry for it.
int UpMoney(int index) { return IsMaxed(index) ? 0 : Hub().weaponNeed.at(index).at(LevelOf(index)); }
std::string ShowNeedMoney(int index) { return IsMaxed(index) ? "MAX" : std::to_string(UpMoney(index)); }

}  // namespace

void UIWeaponPanel::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, WeaponContent, btn_sprite_Red, sprite_Green, rarityFaces, LevelUpParticle,
               StrongParticle);
}

void UIWeaponPanel::Entered() {
  CountVisit(Save().EnterWeaponPanel);
  if (weaponInfos.empty()) InitShow();
  // Must run before FreshPos, which tells locked cards by the Unlock overlays set here.
  for (const weaponInfo& card : weaponInfos) FreshCardNum(card);
  FreshPos();
  EventCenter::Broadcast(Event::SetTitleText, TextOf("Weapon", 0));
  // Lifts a hold on upgrades that may be left from the last visit.
  CanUpdate = true;
}

void UIWeaponPanel::Started() {
  events.Listen(Event::TutorialOutCloseWeapon, {this, &UIWeaponPanel::ClosePanel});
}

void UIWeaponPanel::ClosePanel() {
  PlaySound(DBMusic::Click);
  EventCenter::Broadcast(Event::SingleChangeRedPoint, true, true);
  PopSelf();
  engine::Hide(this);
}

void UIWeaponPanel::InitShow() {
  // Passing over the guns once per star count sorts them by stars and keeps their table order
  // within each.
  for (int stars = 1; stars <= kRarestStars; ++stars) {
    for (const GunData& gun : MyGame::Instance().m_gunData) {
      if (gun.Star == stars) AddCard(gun.ID);
    }
  }
}

void UIWeaponPanel::AddCard(int id) {
  const GunData& gun = GunOf(id);
  // The first child is the template and stays at place 0, so the cards' places start at 1.
  const Ref<Object> go = WeaponContent->Child(0)->Clone(WeaponContent);
  // A copy, not a reference: the vector may move its elements when it grows, and the button
  // handlers below keep the card for good.
  const weaponInfo card = weaponInfos.emplace_back(weaponInfo{go, go->Child(0), id});
  Object& face = *card.trans;
  go->SetName(std::to_string(card.Index()));
  face.SetName(go->Name());
  face.Get<Image>("WeaponBg")->sprite = rarityFaces.at(gun.Star - 1);
  face.Get<Image>("WeaponBg/Gun")->sprite = ResourceMananger::GetWeaponSprite(id);
  face.Get<Text>("Title/Name")->text = gun.Name;
  face.Get<Text>("Unlock/LockButton/UnlockMoneyText")->text = std::to_string(gun.Price);
  face.Find("Unlock/Tips")->SetActive(gun.Star == kRarestStars);
  for (int star = 0; star < gun.Star; ++star)
    face.Find("WeaponBg/StarPool")->Child(star)->Get<Image>()->color = engine::Color::White();
  BindClick(face.Find("Equip"), [this, card] { Upgrade(card); });
  BindClick(face.Find("Power/PowerUp"), [this, card] { Strong(card); });
  BindClick(face.Find("Unlock/LockButton"), [this, card] { UnlockWeapon(card); });
  // Makes the stat rows that FreshUpgrade then fills, so the order matters.
  AddPropItem(card);
  FreshUpgrade(card);
  engine::Show(go);
}

// Moves each owned card left past its locked neighbours until it meets an owned one. With A, B, C
// and F owned and D and E locked, F passes E and D, giving A B C F D E.
void UIWeaponPanel::FreshPos() {
  for (int k = kFixedCards; k < std::ssize(weaponInfos); ++k) {
    if (!Save().HasGun(weaponInfos[k].ID)) continue;
    Object& card = *weaponInfos[k].go;
    for (int moves = k - kFixedCards + 1; moves > 0 && IsLockedAt(card.SiblingIndex() - 1); --moves)
      card.SetSiblingIndex(card.SiblingIndex() - 1);
  }
}

bool UIWeaponPanel::IsLockedAt(int place) const {
  // Place 0 is the template and never counts as locked, which also keeps cards from moving in
  // front of it.
  return place > 0 && WeaponContent->Child(place)->Child(0)->Find("Unlock")->IsActive();
}

// Brings a gun just unlocked to the first locked place and scrolls to it. The card's own overlay
// must be hidden before the call, or the search could stop at the card itself.
void UIWeaponPanel::MoveBeforeLocked(const weaponInfo& card) {
  // A locked left neighbour also guarantees that the search below finds a place and ends.
  if (!IsLockedAt(card.go->SiblingIndex() - 1)) return;
  int place = 1;
  while (!IsLockedAt(place)) ++place;
  card.go->SetSiblingIndex(place);

  const float width = engine::Rectangle::Of(Owner()).ParentArea().Size().x;
  // Finds the smallest odd number of card pitches that covers the view. For a width of 1920 that
  // is 3 * 730 = 2190, so place 4 scrolls to 2 * 730 + (2190 - 1920) / 2 = 1595.
  float oddCards = kCardPitch;
  while (oddCards < width) oddCards += 2 * kCardPitch;
  WeaponContent->GetAbove<engine::ScrollView>()->SetScrolled(static_cast<float>(place - 2) * kCardPitch +
                                                             (oddCards - width) / 2);
}

void UIWeaponPanel::AddPropItem(const weaponInfo& card) {
  const Ref<Object> PropParent = card.trans->Find("PropParent");
  const auto best = StatsOf(GunOf(card.ID), kMaxUpgradeLevel);
  for (int i = 0; i < std::ssize(best); ++i) {
    // The first row comes with the template and the others are cloned from it.
    const Ref<Object> row = i == 0 ? PropParent->Child(0) : PropParent->Child(0)->Clone(PropParent);
    row->Get<Image>("Icon")->sprite = ResourceMananger::GetPropSprite(i);
    row->Get<Image>("Icon")->SetNativeSize();
    row->Get<Text>("Label")->text = PropNameString[i];
    // The grey bar shows the share at the highest level. It does not depend on the present level,
    // so it is set only once.
    row->Get<Slider>("Slider/SliderGrey")->SetValue(best[i].share);
  }
}

void UIWeaponPanel::FreshUpgrade(const weaponInfo& card) {
  card.trans->Get<Text>("WeaponBg/Lv/Level")->text = std::to_string(LevelOf(card.Index()));
  const auto stats = StatsOf(GunOf(card.ID), LevelOf(card.Index()));
  for (int i = 0; i < std::ssize(stats); ++i) {
    const Ref<Object> row = card.trans->Find("PropParent")->Child(i);
    row->Get<Slider>("Slider")->SetValue(stats[i].share);
    row->Get<Text>("PowerNum/PropNum")->text = stats[i].text;
  }
  // The strengthening bonus is worked out from the level's stats, so it changes with the level
  // too.
  ShowStrongInfo(card);
}

void UIWeaponPanel::FreshCardNum(const weaponInfo& card) {
  Object& face = *card.trans;
  const int held = CardsOf(card.Index()), needed = CardsNeededAt(LevelOf(card.Index()));
  face.Find("Unlock")->SetActive(!Save().HasGun(card.ID));
  face.Find("WeaponBg/New")->SetActive(Save().NewNewWeapon.at(card.Index()) != 0);
  face.Get<Text>("Title/Slider/LeftText")->text = std::to_string(held);
  face.Get<Text>("Title/Slider/RightText")->text = std::to_string(needed);
  // Holding 3 of 4 needed cards fills the bar to 0.75.
  face.Get<Slider>("Title/Slider")->SetValue(static_cast<float>(held) / static_cast<float>(needed));
  // Lit by the card count alone, while the upgrade button's colour also takes the price into
  // account.
  face.Find("Title/Slider/SaoLight")->SetActive(held >= needed);
  ComputeMoney(card);
}

void UIWeaponPanel::ComputeMoney(const weaponInfo& card) {
  const int i = card.Index();
  const Ref<Object> button = card.trans->Find("Equip");
  button->Get<Text>("Text")->text = ShowNeedMoney(i);
  button->Find("Icon")->SetActive(!IsMaxed(i));
  button->Get<Image>()->sprite =
      CanLevelUp(LevelOf(i), CardsOf(i), UpMoney(i)) ? sprite_Green : btn_sprite_Red;
}

void UIWeaponPanel::ShowStrongInfo(const weaponInfo& card) {
  const int level = Save().AddWeaponPowerLevel.at(card.Index());
  card.trans->Get<Text>("Power/PowerUp/GoldMoneyText")->text =
      level >= kMaxStrengthenLevel ? "MAX" : std::to_string(Hub().AddPowerPostList.at(level));
  // The bonus belongs to the first stat, the one labelled "Fire:".
  card.trans->Get<Text>("PropParent/Prop/PowerNum")->text =
      StrengthBonusText(StatsOf(GunOf(card.ID), LevelOf(card.Index()))[0], level);
}

void UIWeaponPanel::UnlockWeapon(const weaponInfo& card) {
  if (!SpendGold(GunOf(card.ID).Price, false)) return;
  AddClamped(CardsOf(card.Index()), kCardsWithPurchase);
  // Hides the lock now that the cards are in the save, which MoveBeforeLocked needs.
  FreshCardNum(card);
  MoveBeforeLocked(card);
}

void UIWeaponPanel::Upgrade(const weaponInfo& card) {
  const int i = card.Index();
  // The tests run from left to right, so nothing is bought during a hold or at the highest level.
  if (!CanUpdate || IsMaxed(i) || !BuyLevelWithCards(LevelOf(i), CardsOf(i), UpMoney(i), kGunUpgrades))
    return;
  FreshCardNum(card);
  FreshUpgrade(card);
  engine::Hide(card.trans->Find("WeaponBg/New"));
  // The payment can change what the player can afford, so the buttons of all cards are redrawn.
  for (const weaponInfo& other : weaponInfos) ComputeMoney(other);
  // Comes only after a successful purchase, so a refused one does not block the next try.
  HoldUpgrades(this, CanUpdate);
  PlayAt(LevelUpParticle, card.trans->Find("WeaponBg")->Position());
  PlaySound(DBMusic::LevelUp);
}

void UIWeaponPanel::Strong(const weaponInfo& card) {
  // A reference into the save, so the increment below is what stores the new level.
  int& level = Save().AddWeaponPowerLevel.at(card.Index());
  if (level >= kMaxStrengthenLevel) return SetTips(TextOf(Tip::AtMaximum));
  // The price is read at the old level, and a failed payment leaves that level as it was.
  if (!SpendGold(Hub().AddPowerPostList.at(level), true)) return;
  ++level;
  ShowStrongInfo(card);
  PlayAt(StrongParticle, card.trans->Find("Power/PowerUp")->Position());
  PlaySound(DBMusic::Strong);
  LogServerManager::Instance().LogStringEvent("枪械强化");
  // Called last, when the raised level is already in the save.
  Hub().ShowPowerFight();
}

}  // namespace game
