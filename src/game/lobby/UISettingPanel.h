#pragma once

#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/StackedPanel.h"

namespace game {

/// The lobby's settings dialog, which in a battle is the pause menu.
class UISettingPanel final : public StackedPanel {
 public:
  void Fields(engine::FieldVisitor& field) override;

 private:
  void Entered() override;
  void Started() override;
  void Exited() override;

  void SetLabels();
  void BindControls();
  void ShowState();
  void SetSenSliderValue(float value);
  engine::Tween FadeBackdrop(float alpha);

  /// Switches the music for "M", and otherwise the sound effects.
  void Check(const std::string& which);
  void Shock();
  void SetQuality(int q);
  void ClosePanel();
  /// Abandons the battle.
  void QUIT();
  /// What every way out does: keeps the sensitivity and ends the pause.
  void SaveAndUnpause();

  /// The backdrop.
  engine::Ref<engine::Image> btn_Back;
  /// The switches of music, sound effects and vibration, and their marks.
  engine::Ref<engine::Button> btn_Check, btn_Check1, btn_Shock;
  engine::Ref<engine::Object> Right, Right1, ShockCheck;
  engine::Ref<engine::Button> btn_Low, btn_Mid, btn_High;
  std::array<engine::Ref<engine::Object>, 3> obj_RightPool;
  /// Quits the battle.
  engine::Ref<engine::Button> btn_Setting;
  engine::Ref<engine::Button> btn_Save, btn_Close;
  engine::Ref<engine::Slider> SenSlider;
  engine::Ref<engine::Text> text_NumSHow;
  engine::Ref<engine::Text> text_Title, text_Music, text_Sound, text_Shock, text_SENSIBILITY, text_Quit,
      text_Low, text_Mid, text_High, text_Save, text_Close;

  engine::Tween backdropFade;
};

}  // namespace game
