/*
 * Lets the player fill the skill slots by pressing cards. Started works out how many slots there
 * are to fill, and each press puts a skill into the slot whitchOne and moves on to the next. When
 * whitchOne reaches slotCount, WaitToClosePanel closes the panel and sets Hub().HaveSelectSkill,
 * for which the character panel holds back the battle.
 */
#include "game/battle_ui/UISelectPanel.h"
#include <algorithm>
#include <cctype>
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "game/battle_ui/OwnedSkills.h"
#include "game/core/AudioMananger.h"
#include "game/core/EventCenter.h"
#include "game/core/ResourceMananger.h"
#include "game/hub/MediumManager.h"
#include "game/hub/Texts.h"
#include "game/ui/UIEventListener.h"

namespace game {
namespace {

using engine::Object;
using engine::Text;

constexpr float kBreath = 0.04f;
/// Brings the middle of the row into view.
constexpr float kCentredX = -722.6f;
// Places in ItemPoolList, not ranks: by indexList, place 3 holds the first skill and place 5 the
// third.
constexpr std::array<int, 2> kArrowPositions{3, 5};
/// In the group "Select", the skills' descriptions follow this row in the order of their ids.
constexpr int kSlotRow = 2;

std::string Capitals(std::string text) {
  // toupper is undefined for negative values, which a plain char can have, hence the cast.
  for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  return text;
}

}  // namespace

void UISelectPanel::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, Content, Item, text_Title, text_Progress, arrowObjs, ItemPoolList);
}

void UISelectPanel::Entered() { PlaySound(DBMusic::Click); }

void UISelectPanel::Started() {
  text_Title->text = TextOf("Select", 1);
  NowHaveSkill = OwnedSkills();
  // The last slot counts only once bought. A pool of three gives two without it, and a player with
  // a single skill has one slot to fill.
  const size_t unlocked = Save().SkillPool.size() - (Save().HaveBuySkill3 ? 0 : 1);
  slotCount = static_cast<int>(std::min(unlocked, NowHaveSkill.size()));
  // A slot that there is no skill for must not keep the last battle's.
  for (size_t slot = slotCount; slot < unlocked; ++slot) Save().SkillPool[slot] = 0;
  Init();
  ShowProgress();
  // After Init, because the arrows are hung on buttons of cards that it makes.
  if (Save().SelectSkillTutorial) PointAtFirstChoices();
  // With nothing to fill the panel is complete from the start and closes by itself.
  Run(WaitToClosePanel());
}

void UISelectPanel::Init() {
  while (ItemPoolList.size() < indexList.size()) ItemPoolList.push_back(Item->Clone(Content));
  // Skill 0 goes to place 3, skill 3 to place 6 and skill 4 to place 2. Places without a skill
  // stay as blank cards, and skills beyond the tenth get none.
  for (size_t n = 0; n < indexList.size(); ++n) {
    Object& item = *ItemPoolList[indexList[n]];
    item.SetName(std::to_string(n));
    engine::Show(item);
    const bool isOwned = n < NowHaveSkill.size();
    for (const char* part : {"Face", "Name", "Level", "Image", "Hint", "SelectButton"})
      engine::Show(item.Find(part), isOwned);
    if (isOwned) Fill(item, NowHaveSkill[n]);
  }
  Run(waitToSetContentX());
}

void UISelectPanel::Fill(Object& item, int skillId) {
  const SkillData& skill = *SkillDataManager::GetSkillInfo(skillId);
  item.Get<Text>("Name")->text = skill.Name;
  item.Get<Text>("Level")->text = "LV." + std::to_string(Save().SkillLevelList.at(skillId - 1));
  // Skill ids start at 1, so skill 4 has text 6, while its level is at index 3.
  item.Get<Text>("Hint")->text = TextOf("Select", kSlotRow + skillId);
  item.Get<engine::Image>("Image")->sprite = ResourceMananger::GetSkillSprite(skill.SkillType);
  item.Get<Text>("SelectButton/Text")->text = TextOf("Select", 0);
  BindClick(item.Find("SelectButton"), [this, &item, skillId] { SetSkill(item, skillId); });
}

void UISelectPanel::PointAtFirstChoices() {
  for (size_t i = 0; i < arrowObjs.size(); ++i) {
    if (!arrowObjs[i]) continue;
    // On the button, so that it scrolls and goes with it.
    arrowObjs[i]->SetParent(ItemPoolList[kArrowPositions[i]]->Find("SelectButton"), engine::Keep::LocalPose);
    engine::Show(arrowObjs[i]);
  }
}

void UISelectPanel::SetSkill(Object& item, int skillId) {
  // The panel stays open for a moment after the last choice. Another press then would push
  // whitchOne past slotCount, and the two would no longer be equal.
  if (IsComplete()) return;
  PlaySound(DBMusic::Select);
  item.Get<Text>("NowSkill")->text =
      Capitals(TextOf("Select", kSlotRow)) + " " + std::to_string(whitchOne + 1);
  engine::Show(item.Find("Select"));
  // Without its button a skill cannot be chosen for a second slot.
  engine::Hide(item.Find("SelectButton"));
  Save().SkillPool.at(whitchOne) = skillId;
  // The save is written first, so that a listener finds the new skill in the slot it is told. The
  // number has to be sent before it goes up.
  EventCenter::Broadcast(EventTypeEnum::SetFightSkill, whitchOne);
  ++whitchOne;
  ShowProgress();
}

void UISelectPanel::ShowProgress() {
  text_Progress->text = std::to_string(whitchOne) + " / " + std::to_string(slotCount);
}

engine::Routine UISelectPanel::waitToSetContentX() {
  co_await engine::Seconds(kBreath);
  Content->SetLocalPosition({kCentredX, Content->LocalPosition().y, 0});
}

engine::Routine UISelectPanel::WaitToClosePanel() {
  co_await engine::Until([this] { return IsComplete(); });
  // Cleared only when the choice is complete; until then the arrows are due again.
  Save().SelectSkillTutorial = false;
  co_await engine::Seconds(kBreath);
  // This releases UICharacterPanel::waitToOpenSelectPanel.
  Hub().HaveSelectSkill = true;
  CloseWithClick();
}

}  // namespace game
