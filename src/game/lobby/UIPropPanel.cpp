/*
 * Sells the permanent attribute bonuses. Cards are built on the first entry, and a card's index is
 * the attribute's id in `kAttributes`, the icons and the saved levels. A purchase raises the level
 * and the bonus in the save, redraws the cards and holds further purchases for a while through
 * `CanUpdate`.
 */
#include "game/lobby/UIPropPanel.h"

#include <fmt/format.h>

#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/AudioMananger.h"
#include "game/core/Numbers.h"
#include "game/hub/MediumManager.h"
#include "game/lobby/Upgrades.h"
#include "game/ui/UIEventListener.h"

namespace game {
namespace {

using engine::Image;
using engine::Object;
using engine::Ref;
using engine::Text;

struct Attribute {
  const char* name;
  const char* description;
  // Says which field of the saved bonuses the attribute raises, so one piece of code can serve
  // them all.
  float PlayerProp::*bonus;
};

constexpr Attribute kAttributes[UIPropPanel::kAttributeCount] = {
    {"Money", "Increased amount of money gained from killing enemies", &PlayerProp::Money},
    {"Bullet", "Increase the number of bullets in the weapon", &PlayerProp::Bullet},
    {"Damage", "Increase the damage caused by weapons", &PlayerProp::DpsPower},
    {"HP", "Increase the health of fortifications", &PlayerProp::Hp},
    {"CD", "Increase the cooldown of using skills", &PlayerProp::SkillCd},
};
constexpr float kIconScale = 1.4f;

int& LevelOf(int id) { return Save().PropLevel.at(id); }
float& BonusOf(int id) { return Save().playerProp.*kAttributes[id].bonus; }
bool IsMaxed(int id) { return LevelOf(id) >= kMaxAttributeLevel; }
// The price depends on the level already reached, so callers check IsMaxed first and never look
// one up for a finished attribute.
int PriceOf(int id) { return Hub().PropNeed.at(LevelOf(id)); }

}  // namespace

void UIPropPanel::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, Content, Item, sprite_Icons, sprite_Green, sprite_Red, LevelUpParticle);
}

void UIPropPanel::Entered() {
  if (propItems.empty()) AddPropItem();
  DrawCards();
  // Purchases are open on every entry, whatever the last hold left behind.
  CanUpdate = true;
}

void UIPropPanel::Started() { events.Listen(EventTypeEnum::NewCloseProp, {this, &UIPropPanel::ClosePanel}); }

// Runs when the lobby switches to another tab and broadcasts the closing events.
void UIPropPanel::ClosePanel() {
  PopSelf();
  engine::Hide(this);
}

void UIPropPanel::AddPropItem() {
  while (Content->ChildCount() < kAttributeCount) Item->Clone(Content);
  for (int id = 0; id < kAttributeCount; ++id) {
    Content->Child(id)->SetName(std::to_string(id));
    // Appended in the order of the ids, which is what lets `propItems[id]` find the right card
    // later.
    Object& card = *propItems.emplace_back(Content->Child(id)->Find("Bg"));
    card.Get<Text>("NameBg/Name")->text = kAttributes[id].name;
    card.Get<Text>("Des")->text = kAttributes[id].description;
    const Ref<Image> icon = card.Get<Image>("Item");
    icon->sprite = sprite_Icons[id];
    // The size is taken from the sprite, so the sprite has to be set first.
    icon->SetNativeSize();
    icon->Owner().SetLocalScale(kIconScale);
    BindClick(card.Find("UpgradeButton"), [this, id] { Upgrade(id); });
  }
}

void UIPropPanel::DrawCards() {
  // All cards are redrawn after a purchase, since the money spent may put the others out of reach.
  for (int id = 0; id < kAttributeCount; ++id) {
    ShowPropAddText(id);
    ShowMoney(id);
  }
}

void UIPropPanel::ShowPropAddText(int id) {
  Object& card = *propItems[id];
  // The bonus is stored as a fraction: 0.15 is shown as "+15%".
  card.Get<Text>("AddBg/Text")->text = "+" + Fixed(BonusOf(id) * 100, 0) + "%";
  card.Get<engine::Slider>("Level")->SetValue(static_cast<float>(LevelOf(id)) / kMaxAttributeLevel);
  card.Get<Text>("Level/Text")->text = fmt::format("{} / {}", LevelOf(id), kMaxAttributeLevel);
}

void UIPropPanel::ShowMoney(int id) {
  Object& button = *propItems[id]->Find("UpgradeButton");
  const bool forSale = !IsMaxed(id);
  button.Get<Text>("MoneyText")->text = forSale ? std::to_string(PriceOf(id)) : "Max";
  // A finished attribute stops at `forSale`, so its price is not looked up; it gets the red
  // button, as does one that costs too much.
  button.Get<Image>()->sprite = forSale && Save().PlayerMoney >= PriceOf(id) ? sprite_Green : sprite_Red;
  button.Find("MoneyText/Money")->SetActive(forSale);
  button.Find("Image")->SetActive(forSale);
}

void UIPropPanel::Upgrade(int id) {
  // The purchase comes last, so nothing is bought during a hold or at the highest level. The bonus
  // below is added only if it succeeds, which keeps level and bonus in step.
  if (!CanUpdate || IsMaxed(id) || !BuyLevel(LevelOf(id), PriceOf(id), kAttributeUpgrades)) return;
  BonusOf(id) += kBonusPerAttributeLevel;
  DrawCards();
  HoldUpgrades(this, CanUpdate);
  PlayAt(LevelUpParticle, propItems[id]->Position());
  PlaySound(DBMusic::LevelUp);
}

}  // namespace game
