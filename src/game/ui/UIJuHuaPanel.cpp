/*
 * Each enabling sets the spinner upright and starts its six-second countdown afresh, so reopening
 * it gives the full time again.
 */
#include "game/ui/UIJuHuaPanel.h"

#include "engine/scene/FieldVisitor.h"

namespace game {

void UIJuHuaPanel::Fields(engine::FieldVisitor& field) { VISIT_FIELDS(field, JuHua, vector); }

void UIJuHuaPanel::Enabled() {
  JuHua->SetLocalEuler({});
  Restart("TimeOut", TimeOut());
}

engine::Routine UIJuHuaPanel::TimeOut() {
  co_await engine::Seconds(6);
  CloseMySelf();
}

}  // namespace game
