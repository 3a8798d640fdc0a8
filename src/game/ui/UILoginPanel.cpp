/*
 * Sets up the title screen for one of two ways into the lobby. Android shows the progress bar and
 * loads at once; elsewhere a pulsing line asks for a tap, and the scene loads only after it.
 */
#include "game/ui/UILoginPanel.h"

#include "engine/scene/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameDefines.h"
#include "game/hub/Texts.h"
#include "game/ui/UIEventListener.h"

namespace game {

void UILoginPanel::Fields(engine::FieldVisitor& field) {
  ProgressScreen::Fields(field);
  VISIT_FIELDS(field, text_Num, text_Loading, text_EnterGame, btn_Click);
}

void UILoginPanel::Started() {
  text_Loading->text = TextOf("Login", 0);
  text_Info->text = TextOf("Login", 1);
  for (const auto& text : {text_Info, text_Loading, text_Num}) engine::Show(text, isAndroid);
  engine::Show(processBar, isAndroid);
  engine::Show(text_EnterGame, !isAndroid);
  engine::Show(btn_Click, !isAndroid);
  BindClick(btn_Click, [this] { ChangeClick(); });
  isAndroid ? BeginLoading(kMainScene) : Run(EnterOnTap());
}

engine::Routine UILoginPanel::EnterOnTap() {
  text_EnterGame->text = TextOf("Login", 2);
  text_EnterGame->SetAlpha(0.1f);
  tween::Fade(text_EnterGame, 1, 1.5f)
      .Easing(engine::Ease::InQuad)
      .Loops(engine::Tween::kForever, engine::Loop::BackAndForth);
  // The button's callback only raises the flag. The scene change happens here, when the routine
  // next finds it raised.
  co_await engine::Until([this] { return IsClick; });
  engine::Scenes::Load(kMainScene);
}

}  // namespace game
