/*
 * Keeps one card for each owned skill and refreshes them whenever the page opens. Cards stay alive
 * between openings, so opening only adds those that are missing. The cards talk to the page
 * through events, which play the level-up effect, refresh the buttons or close the page. Hub's
 * CanUpdateSkill flag is shared with them and holds back further upgrades for a while after one.
 */
#include "game/lobby/UIShopPanel.h"

#include <algorithm>

#include "engine/scene/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioMananger.h"
#include "game/hub/MediumManager.h"
#include "game/hub/Texts.h"
#include "game/lobby/Upgrades.h"

namespace game {

using engine::Ref;
using Event = EventTypeEnum;

void UIShopPanel::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, Content, Item, SlideParticle, LevelUpParticle);
}

void UIShopPanel::Entered() {
  StartGlow();
  // New cards must exist before the loop below, which fills in their information along with the
  // others'.
  AddSkill();
  for (const Ref<SkillItem>& card : cards) card->FreshInfo();
  EventCenter::Broadcast(Event::SetTitleText, TextOf("Skill", 0));
  // Each opening starts with upgrades allowed, whatever state an earlier hold left.
  Hub().CanUpdateSkill = true;
}

void UIShopPanel::Exited() {
  glowing.Kill();
  engine::Hide(SlideParticle);
}

void UIShopPanel::Started() {
  events.Listen(Event::ShowSkillLevelUp, {this, &UIShopPanel::ShowParticle});
  events.Listen(Event::FreshSkillButton, {this, &UIShopPanel::FreshClickButton});
  events.Listen(Event::NewCloseSkill, {this, &UIShopPanel::ClosePanel});
}

void UIShopPanel::ClosePanel() {
  PlaySound(DBMusic::Click);
  const std::vector<int>& marks = Save().NewNewSkill;
  // One mark that is not 0 is enough to clear the marks on all cards; with none the loop is
  // skipped.
  if (std::any_of(marks.begin(), marks.end(), [](int mark) { return mark != 0; })) {
    for (const Ref<SkillItem>& card : cards) card->RemoveNew();
  }
  EventCenter::Broadcast(Event::SetTitleText, "0");
  PopSelf();
  engine::Hide(this);
}

void UIShopPanel::AddSkill() {
  for (int id = 1; id <= kSkillCount; ++id) {
    // A card's name is its skill id, and this lookup relies on it: a renamed card would be made
    // again at the next opening. With cards 1 and 3 present, a newly won skill 2 goes behind 3.
    if (!Save().HasSkill(id) || Content->Find(std::to_string(id))) continue;
    const Ref<engine::Object> card = Item->Clone(Content);
    card->SetName(std::to_string(id));
    engine::Show(card);
    cards.push_back(card->Get<SkillItem>());
  }
}

void UIShopPanel::FreshClickButton() {
  for (const Ref<SkillItem>& card : cards) card->FreshClickButton();
}

void UIShopPanel::ShowParticle(engine::Vec3 position, const Ref<engine::Object>& card) {
  if (!Hub().CanUpdateSkill) return;
  HoldUpgrades(this, Hub().CanUpdateSkill);
  // The effect keeps its local pose under the new parent and so moves in the world; it is placed
  // only after that.
  LevelUpParticle->Owner().SetParent(card, engine::Keep::LocalPose);
  PlayAt(LevelUpParticle, position);
}

void UIShopPanel::StartGlow() {
  constexpr float kCrossingSeconds = 4;
  const float edge = engine::Rectangle::Of(Owner()).Size().x / 2;
  // The glow starts 100 left of the page and ends 200 right of it. At a width of 1000 it runs from
  // -600 to 700 in 4 seconds. The start must be set before the tween is made.
  SlideParticle->Owner().SetLocalPosition({-edge - 100, -25, 0});
  engine::Show(SlideParticle);
  glowing.Kill();
  glowing =
      tween::LocalMoveX(SlideParticle, edge + 200, kCrossingSeconds).Linear().Loops(engine::Tween::kForever);
}

}  // namespace game
