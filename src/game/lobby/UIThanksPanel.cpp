/*
 * Runs a two-step dialog: a yes to the question pays a gift and brings up the offer of the store
 * page, and the other ways out just close it. Each answer clears the saved flag needToShowMark.
 */
#include "game/lobby/UIThanksPanel.h"

#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/scene/FieldVisitor.h"
#include "game/core/AudioMananger.h"
#include "game/hub/MediumManager.h"
#include "game/hub/Texts.h"
#include "game/ui/UIEventListener.h"

namespace game {
namespace {

constexpr int kGift = 2000;

}  // namespace

void UIThanksPanel::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, btn_Yes, btn_No, btn_GoTo, btn_Cancel, Panel1, Panel2);
}

void UIThanksPanel::Started() {
  BindClick(btn_Yes, [this] { Yes(); });
  BindClick(btn_GoTo, [this] { Store(); });
  for (const auto& button : {btn_No, btn_Cancel}) BindClick(button, [this] { No(); });
}

void UIThanksPanel::Yes() {
  engine::Hide(Panel1);
  engine::Show(Panel2);
  // Cleared already here, so that leaving at the second step does not bring the question and its
  // gift back.
  Save().needToShowMark = false;
  Hub().AddPlayerMoney(kGift, true, false);
  PlaySound(DBMusic::Click);
}

void UIThanksPanel::No() {
  Save().needToShowMark = false;
  CloseWithClick();
}

void UIThanksPanel::Store() {
  // Closes the dialog first; what follows uses none of its members. The tip appears only if the
  // page could not be opened.
  No();
  if (!engine::Device::OpenAddress(engine::Settings::Get("store_page"))) SetTips(TextOf("Thanks", 0));
}

}  // namespace game
