/*
 * Edits the saved settings for sound, vibration, graphics quality and sensitivity, and serves both
 * the lobby and a running battle, told apart by the scene's name. Switches and quality buttons
 * write to the save at once and then redraw all marks from it, so the save is the single source of
 * what is shown. The sensitivity is different: the slider holds it until the player leaves.
 * Closing and quitting both go through the same step, which stores it and sets the time scale back
 * to 1.
 */
#include "game/lobby/UISettingPanel.h"

#include "engine/core/Time.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioMananger.h"
#include "game/core/EventCenter.h"
#include "game/core/GameDefines.h"
#include "game/core/Numbers.h"
#include "game/hub/MediumManager.h"
#include "game/hub/ResolutionMananger.h"
#include "game/hub/Texts.h"
#include "game/services/AttributionEventManager.h"
#include "game/ui/UIEventListener.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

constexpr char kTexts[] = "Setting";
constexpr float kBackdropAlpha = 0.55f;
constexpr float kBackdropDelay = 0.02f;
// The levels start at 1 because a saved 0 means that none was chosen; the marks in obj_RightPool
// are found at level - 1.
constexpr int kLow = 1;
constexpr int kMedium = 2;
constexpr int kHigh = 3;

bool InLobby() { return engine::Scenes::CurrentName() == kMainScene; }

// Expects an object named "Off" beside the mark under the same parent, and shows exactly one of
// the two.
void DrawSwitch(const engine::Ref<engine::Object>& mark, bool on) {
  engine::Show(mark, on);
  engine::Show(mark->Parent()->Find("Off"), !on);
}

}  // namespace

void UISettingPanel::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, btn_Back, btn_Check, btn_Check1, btn_Shock, Right, Right1, ShockCheck);
  VISIT_FIELDS(field, btn_Low, btn_Mid, btn_High, obj_RightPool, btn_Setting, btn_Save, btn_Close);
  VISIT_FIELDS(field, SenSlider, text_NumSHow, text_Title, text_Music, text_Sound, text_Shock,
               text_SENSIBILITY, text_Quit, text_Low, text_Mid, text_High, text_Save, text_Close);
}

void UISettingPanel::Entered() {
  FadeBackdrop(kBackdropAlpha).Delay(kBackdropDelay);
  Hub().isSetting = true;
  SenSlider->SetValue(Save().Mouselimit);
  // Quitting makes sense only in a battle, so the lobby hides the button.
  engine::Show(btn_Setting, !InLobby());
  if (InLobby()) EventCenter::Broadcast(EventTypeEnum::SetTitleText, TextOf(kTexts, 0));
}

void UISettingPanel::Started() {
  SetLabels();
  ShowState();
  // The slider's listener is bound only in the next step, so the percentage for the starting value
  // is written here.
  SetSenSliderValue(SenSlider->Value());
  BindControls();
}

void UISettingPanel::Exited() {
  // Also drops a fade-in that is still waiting for its delay.
  FadeBackdrop(0);
  InLobby() ? EventCenter::Broadcast(EventTypeEnum::SetTitleText, "0")
            : EventCenter::Broadcast(EventTypeEnum::SetLimit);
  Hub().isSetting = false;
}

void UISettingPanel::SetLabels() {
  int row = 0;
  // The order of this list is the order of the rows in the text table, from the title at 0 to
  // vibration at 10. A label put in the middle would shift the texts of those behind it.
  for (const auto& label : {text_Title, text_Music, text_Sound, text_SENSIBILITY, text_Quit, text_Save,
                            text_Close, text_Low, text_Mid, text_High, text_Shock})
    label->text = TextOf(kTexts, row++);
}

void UISettingPanel::BindControls() {
  BindPress(btn_Check, [this] { Check("M"); });
  BindPress(btn_Check1, [this] { Check("S"); });
  BindPress(btn_Shock, [this] { Shock(); });
  // The backdrop is an Image and the other two are Buttons, so they need a common element type to
  // share one loop.
  for (const auto& button : std::array<engine::AnyObject, 3>{btn_Back, btn_Save, btn_Close})
    BindPress(button, [this] { ClosePanel(); });
  BindPress(btn_Setting, [this] { QUIT(); });
  BindPress(btn_Low, [this] { SetQuality(kLow); });
  BindPress(btn_Mid, [this] { SetQuality(kMedium); });
  BindPress(btn_High, [this] { SetQuality(kHigh); });
  SenSlider->changed.Set([this](float value) { SetSenSliderValue(value); });
}

void UISettingPanel::ShowState() {
  // The save stores what is switched off, hence the negations.
  DrawSwitch(Right, !Save().BGMMute);
  DrawSwitch(Right1, !Save().AudioMute);
  DrawSwitch(ShockCheck, !Save().ShockOff);
  // Without a saved choice the high mark is lit, but the save itself stays at 0 until a button is
  // pressed.
  const int quality = Save().QualityLevel == 0 ? kHigh : Save().QualityLevel;
  for (int q = kLow; q <= kHigh; ++q) engine::Show(obj_RightPool[q - 1], q == quality);
}

// A slider value of 0.45 reads as 45%.
void UISettingPanel::SetSenSliderValue(float value) { text_NumSHow->text = Fixed(value * 100, 0) + "%"; }

engine::Tween UISettingPanel::FadeBackdrop(float alpha) {
  // A paused battle holds the fade-in back, which would then outlast the fade-out.
  backdropFade.Kill();
  // The tween is kept for the next call to kill and also returned, so that Entered can add its
  // delay.
  return backdropFade = tween::Fade(btn_Back, alpha, kQuick);
}

void UISettingPanel::Check(const std::string& which) {
  PlaySound(DBMusic::Click);
  if (which == "M") {
    Save().BGMMute = !Save().BGMMute;
    // The music's volume is set straight away, whereas for the effects only the saved flag changes
    // here.
    AudioMananger::GetAudioMananger().BGMSetVolume(Save().BGMMute ? 0 : 1);
  } else {
    Save().AudioMute = !Save().AudioMute;
  }
  ShowState();
}

void UISettingPanel::Shock() {
  PlaySound(DBMusic::Click);
  Save().ShockOff = !Save().ShockOff;
  ShowState();
}

// Expects kLow to kHigh. The level is saved before ShowState, which lights the mark from the save.
void UISettingPanel::SetQuality(int q) {
  ResolutionMananger::_instance->OutSetQuality(q);
  Save().QualityLevel = q;
  EventCenter::Broadcast(EventTypeEnum::OutSetFightFlyCanvas, q);
  ShowState();
}

void UISettingPanel::ClosePanel() {
  SaveAndUnpause();
  CloseWithClick();
}

void UISettingPanel::QUIT() {
  // Exited clears this too; here it is already down before the scene change begins.
  Hub().isSetting = false;
  SaveAndUnpause();
  AttributionEventManager::_instance->StageEnded(AttributionEventManager::kQuit);
  Hub().RecoverAward();
  UIManager::Instance().LoadScene(kMainScene);
}

void UISettingPanel::SaveAndUnpause() {
  // Until this runs, moving the slider changes only the shown percentage.
  Save().Mouselimit = SenSlider->Value();
  engine::Time::SetScale(1);
}

}  // namespace game
