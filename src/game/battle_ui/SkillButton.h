#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

/// The parts of one of the HUD's skill buttons.
struct SkillButton {
  /// Finds them, and leaves the button blank and ready.
  static SkillButton Prepare(const engine::Object& button);

  void ShowSkill(int skillId) const;
  void ShowCooldown(bool shown) const;

  engine::Ref<engine::Image> image_Skill, image_Cd, image_CDOk;
  engine::Ref<engine::Text> text_SkillCd;
  /// The stock; only the Hero mode's buttons have one.
  engine::Ref<engine::Text> text_Num;
};

}  // namespace game
