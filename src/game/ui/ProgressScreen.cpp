/*
 * Creeps the bar forward until a load begins, then fills the rest one step per frame once the
 * scene is ready.
 */
#include "game/ui/ProgressScreen.h"

#include "engine/scene/FieldVisitor.h"
#include "game/core/Numbers.h"

namespace game {

void ProgressScreen::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, processBar, text_Info, Black, isAndroid);
}

void ProgressScreen::Advance(engine::Text& label) {
  constexpr float kCreep = 0.005f;
  constexpr int kFull = 100;
  if (!_async) {
    processBar->SetValue(processBar->Value() + kCreep);
    value = processBar->Value();
    return;
  }
  if (_async->Progress() >= engine::SceneLoad::kReady && nowProcess < kFull) ++nowProcess;
  // Maps the count onto what the creep left: from 0.4, a count of 50 gives 0.4 + 0.5 * 0.6 = 0.7.
  processBar->SetValue(value + static_cast<float>(nowProcess) / kFull * (1 - value));
  label.text = ShortDecimal(processBar->Value() * kFull) + "%";
  if (nowProcess == kFull) _async->AllowActivation();
}

}  // namespace game
