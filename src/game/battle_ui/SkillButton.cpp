/*
 * Finds the parts of a skill button by the names of its children and switches their look. Prepare
 * comes first and leaves picture and mark transparent.
 */
#include "game/battle_ui/SkillButton.h"

#include "game/core/ResourceMananger.h"
#include "game/data/Lookups.h"

namespace game {

using engine::Image;
using engine::Text;

SkillButton SkillButton::Prepare(const engine::Object& button) {
  SkillButton parts{button.Get<Image>("Skill"), button.Get<Image>("ImageCD"), button.Get<Image>("OkImage"),
                    button.Get<Text>("LostTimeText"), button.Get<Text>("Num")};
  parts.ShowCooldown(false);
  parts.image_CDOk->SetAlpha(0);
  parts.image_Skill->SetAlpha(0);
  return parts;
}

void SkillButton::ShowSkill(int skillId) const {
  image_Skill->sprite = ResourceMananger::GetSkillSprite(SkillDataManager::GetSkillInfo(skillId)->SkillType);
  // White also brings back the alpha that Prepare took away; a new sprite alone would stay
  // invisible.
  image_Skill->color = engine::Color::White();
}

void SkillButton::ShowCooldown(bool shown) const {
  engine::Show(image_Cd, shown);
  engine::Show(text_SkillCd, shown);
  // Cleared both ways, so that a cooldown never opens with the last one's time.
  text_SkillCd->text.clear();
}

}  // namespace game
