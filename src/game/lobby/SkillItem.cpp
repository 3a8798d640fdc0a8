/*
 * Runs one skill card: it reads its id from the object's name, draws the skill's saved level and
 * cards, and handles upgrading and choosing. Level, card count and battle slots live in the save,
 * so the drawing methods read them afresh each time. Changes are broadcast so that other listeners
 * can redraw. Creation fills only what stays fixed; FreshInfo has to follow for the rest.
 */
#include "game/lobby/SkillItem.h"

#include <cmath>

#include "engine/scene/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioMananger.h"
#include "game/core/EventCenter.h"
#include "game/core/Numbers.h"
#include "game/core/ResourceMananger.h"
#include "game/hub/MediumManager.h"
#include "game/hub/Texts.h"
#include "game/lobby/Upgrades.h"
#include "game/services/LogServerManager.h"
#include "game/ui/UIEventListener.h"

namespace game {
namespace {

using Event = EventTypeEnum;

// Indexed by skill id minus 1, so the order has to follow the ids.
constexpr std::array<const char*, kSkillCount> des = {
    "No damage from enemies during the skill",
    "Restore a certain amount of blood",
    "BulletTime",
    "Double coins obtained after destroying enemies",
    "No bullets consumed during the skill",
    "Attack power x2",
    "Can damage enemies within range",
    "Call plane to bomb the ground",
    "Can stun enemies within range",
    "Creates a flame that causes damage to the enemy",
    "Can freeze enemies within range",
};
/// In the text group "Skill", where the names follow in the order of their ids.
constexpr int kFirstNameRow = 4;
// The local x positions between which the light travels across the card.
constexpr float kSweepFrom = -139.4f;
constexpr float kSweepTo = 123;

}  // namespace

void SkillItem::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, text_Name, text_Des, text_Level, text_CD, text_PropTitle, text_Prop1);
  VISIT_FIELDS(field, text_Money, text_NowCardNum, text_TotalCardNum, text_Fuhao, slider_Card);
  VISIT_FIELDS(field, ItemImage, MoveLight, btn_Upgrade, NewImage, btn_Choice, chosenMark, btn_slider_Green,
               btn_slider_Red);
}

void SkillItem::Created() {
  // The name must be a number from 1 to kSkillCount: stoi throws on other text, and the checked
  // lookups below throw on an id out of range.
  id = std::stoi(Owner().Name());
  MySkill = SkillDataManager::GetSkillInfo(id);
  Hub().SkillDic[id] = Owner();
  ItemImage->sprite = ResourceMananger::GetSkillSprite(MySkill->SkillType);
  // Id 1 reads row 4, id 2 row 5, and so on.
  text_Name->text = TextOf("Skill", kFirstNameRow + id - 1);
  text_Des->text = des.at(id - 1);
  BindClick(btn_Upgrade, [this] { Upgrade(); });
  BindClick(btn_Choice, [this] { Choice(); });
}

void SkillItem::Enabled() { CountVisit(Save().EnterSkillPanel); }

void SkillItem::FreshInfo() {
  NewImage->SetActive(Save().NewNewSkill.at(id - 1) != 0);
  text_Level->text = std::to_string(Level());
  text_CD->text = Fixed(MySkill->CooldownAt(Level()), 1);
  text_Money->text = IsMaxed() ? "MAX" : std::to_string(Price());
  btn_Upgrade->Owner().Find("Icons")->SetActive(!IsMaxed());
  ShowEffect();
  ShowCards();
  FreshClickButton();
}

void SkillItem::FreshClickButton() {
  btn_Upgrade->sprite = CanLevelUp(Level(), Cards(), Price()) ? btn_slider_Green : btn_slider_Red;
  // Only the first two slots of the pool count as chosen.
  chosenMark->SetActive(Save().SkillPool.at(0) == id || Save().SkillPool.at(1) == id);
}

void SkillItem::RemoveNew() {
  // Cleared before the broadcast, so that a listener reading the save already finds the new state.
  Save().NewNewSkill.at(id - 1) = 0;
  EventCenter::Broadcast(Event::SingleChangeRedPoint, false, false);
  engine::Hide(NewImage);
}

void SkillItem::Upgrade() {
  if (!Hub().CanUpdateSkill) return;
  if (IsMaxed()) return PlaySound(DBMusic::ClickFail);
  // A refused purchase ends here, before any redraw or broadcast.
  if (!BuyLevelWithCards(Level(), Cards(), Price(), kSkillUpgrades)) return;
  if (!IsMaxed()) {
    PlaySound(DBMusic::LevelUp);
    if (NewImage->IsActive()) RemoveNew();
  }
  // The level has changed by now, so price, cooldown, effect and card count are all drawn again.
  FreshInfo();
  EventCenter::Broadcast(Event::FreshSkillButton);
  EventCenter::Broadcast(Event::ShowSkillLevelUp, Owner().Position(), engine::Ref<engine::Object>(Owner()));
}

// Empty slots, marked by 0, are filled first; after that the two are replaced in turn. With slots
// 3 and 5 and SkillFill at 0, choosing 7 gives 7 and 5 and moves SkillFill to 1. SkillFill must
// stay 0 or 1.
void SkillItem::Choice() {
  std::vector<int>& slots = Save().SkillPool;
  int& next = Hub().SkillFill;
  if (slots.at(0) == 0) {
    slots[0] = id;
  } else if (slots.at(1) == 0) {
    slots[1] = id;
  } else {
    // The exchange yields the old id. If it is the same skill, nothing has changed, so the turn
    // stays and nothing is logged or broadcast.
    if (std::exchange(slots.at(next), id) == id) return;
    next = 1 - next;
  }
  Hub().LogChoiceSkill(MySkill->Name);
  LogServerManager::Instance().LogChioceSkill(MySkill->Name);
  PlaySound(DBMusic::Select);
  EventCenter::Broadcast(Event::FreshSkillButton);
}

void SkillItem::ShowEffect() {
  const SkillData& skill = *MySkill;
  // A skill with a duration shows it unless it also does harm; FireBomb shows its duration in
  // either case. A skill with neither figure leaves both texts as they were.
  if (skill.Length != 0 && (skill.Hurt == 0 || skill.SkillType == SkillType::FireBomb)) {
    text_PropTitle->text = "LENGTH:";
    text_Prop1->text = Fixed(skill.LengthAt(Level()), 1);
  } else if (skill.Hurt != 0) {
    const float hurt = skill.HurtAt(Level());
    // Blood without a duration stores a fraction: 0.565 becomes 5650, then 56.5, and is shown as
    // "56.5%".
    const bool isShare = skill.SkillType == SkillType::Blood && skill.Length == 0;
    // Rounded, or a float's error would show as "56.50001%".
    const float percent = std::round(hurt * 10000) / 100;
    text_PropTitle->text = "HURT:";
    text_Prop1->text = isShare ? ShortDecimal(percent) + "%" : Fixed(hurt, 1);
  }
}

void SkillItem::ShowCards() {
  const int needed = CardsNeededAt(Level());
  text_NowCardNum->text = IsMaxed() ? "" : std::to_string(Cards());
  text_TotalCardNum->text = IsMaxed() ? "" : std::to_string(needed);
  text_Fuhao->text = IsMaxed() ? "MAX" : "/";
  // The casts keep the fraction: 5 of 10 cards fill half the bar. A maxed skill takes the full bar
  // without dividing.
  slider_Card->SetValue(IsMaxed() ? 1 : static_cast<float>(Cards()) / static_cast<float>(needed));
  // Stopped before the check, so that repeated redraws never leave two sweeps running and a bar no
  // longer full goes dark.
  StopSweep();
  if (slider_Card->Value() >= 1) Run(Sweep());
}

// One round takes 1.8 seconds. The light fades in over 0.1 while it travels for 1, starts to fade
// out at 0.8 and is gone as it arrives; the remaining 0.8 is a pause. The loop ends only when
// StopSweep stops the routine.
engine::Routine SkillItem::Sweep() {
  for (;;) {
    MoveLight->Owner().SetLocalPosition({kSweepFrom, 0, 0});
    DadeTween = tween::Fade(MoveLight, 1, 0.1f).Linear();
    MoveTween = tween::LocalMoveX(MoveLight, kSweepTo, 1).Linear();
    co_await engine::Seconds(0.8f);
    DadeTween = tween::Fade(MoveLight, 0, 0.2f).Linear();
    co_await engine::Seconds(1);
  }
}

// Stopping the routine does not end the tweens it has started, so both are killed as well before
// the light is made invisible.
void SkillItem::StopSweep() {
  StopRoutines();
  MoveTween.Kill();
  DadeTween.Kill();
  MoveLight->SetAlpha(0);
}

// Returns a reference into the save, not a copy, so writing through it changes the saved level.
int& SkillItem::Level() const { return Save().SkillLevelList.at(id - 1); }
int& SkillItem::Cards() const { return Save().SkillCardNumList.at(id - 1); }
bool SkillItem::IsMaxed() const { return Level() >= kMaxUpgradeLevel; }
// The price is looked up by the current level. A maxed skill gets 0 without touching the table,
// which need not have an entry for it.
int SkillItem::Price() const { return IsMaxed() ? 0 : Hub().SkillNeed.at(Level()); }

}  // namespace game
