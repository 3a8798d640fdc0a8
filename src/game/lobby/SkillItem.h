#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/Lookups.h"

namespace game {

/// One card of the skill page. Its object is named by the skill's id before it is first shown.
class SkillItem final : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& field) override;

  /// Draws the whole card.
  void FreshInfo();
  /// Draws what other cards can change: the upgrade button's colour and the battle slot's mark.
  void FreshClickButton();
  void RemoveNew();

 private:
  void Created() override;
  void Enabled() override;

  void Upgrade();
  /// Puts the skill into one of the first two battle slots.
  void Choice();

  void ShowEffect();
  void ShowCards();
  engine::Routine Sweep();
  void StopSweep();

  int& Level() const;
  int& Cards() const;
  bool IsMaxed() const;
  int Price() const;

  engine::Ref<engine::Text> text_Name, text_Des, text_Level, text_CD, text_PropTitle, text_Prop1;
  engine::Ref<engine::Text> text_Money, text_NowCardNum, text_TotalCardNum, text_Fuhao;
  engine::Ref<engine::Slider> slider_Card;
  engine::Ref<engine::Image> ItemImage, MoveLight, btn_Upgrade;
  engine::Ref<engine::Object> NewImage, btn_Choice, chosenMark;
  engine::Asset<engine::Sprite> btn_slider_Green, btn_slider_Red;

  int id = 0;
  Row<SkillData> MySkill;
  engine::Tween MoveTween, DadeTween;
};

}  // namespace game
