/*
 * Switches between two pages, of which exactly one is visible. It opens on the video page, whose
 * close button leads only to the other page, and from there the dialog can be closed.
 */
#include "game/lobby/UITiLiPanel.h"

#include "engine/scene/FieldVisitor.h"
#include "game/hub/MediumManager.h"
#include "game/ui/UIEventListener.h"

namespace game {

void UITiLiPanel::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, btn_Close, btn_Bg, btn_Watch, btn_CloseAdsPanel, Bg1, Bg2);
}

void UITiLiPanel::Started() {
  for (const auto& button : {btn_Bg, btn_Close}) BindClick(button, [this] { ClosePanel(false); });
  BindClick(btn_CloseAdsPanel, [this] { CloseBgAndShow(); });
  BindClick(btn_Watch, [] { Hub().ShowVideo(RewardCode::Stamina); });
}

void UITiLiPanel::ClosePanel(bool close) {
  // Relies on ShowVideoPage, which keeps Bg2 active exactly while the video page is up.
  if (Bg2->IsActive()) return;
  close ? PopSelf() : CloseWithClick();
}

void UITiLiPanel::ShowVideoPage(bool shown) {
  engine::Show(Bg1, !shown);
  engine::Show(Bg2, shown);
}

}  // namespace game
