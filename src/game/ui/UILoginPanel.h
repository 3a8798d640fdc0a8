/*
 * Joins the button to the waiting routine through a single flag, while each frame passes the
 * number text to the base class's progress.
 */
#pragma once

#include "engine/ui/Button.h"
#include "game/ui/ProgressScreen.h"

namespace game {

/// The title screen, which loads the lobby.
class UILoginPanel final : public ProgressScreen {
 public:
  void Fields(engine::FieldVisitor& field) override;

  void ChangeClick() { IsClick = true; }

 private:
  void Started() override;
  void Frame() override { Advance(*text_Num); }

  engine::Routine EnterOnTap();

  engine::Ref<engine::Text> text_Num;
  engine::Ref<engine::Text> text_Loading;
  engine::Ref<engine::Text> text_EnterGame;
  engine::Ref<engine::Button> btn_Click;
  // It is not lowered again, so a tap counts even before the routine waits.
  bool IsClick = false;
};

}  // namespace game
