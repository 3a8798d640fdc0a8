#pragma once

#include "game/core/TiLiManager.h"
#include "game/ui/StackedPanel.h"

namespace game {

/// The stamina dialog: an offer of stamina for a video, and behind it a page on how stamina comes back.
class UITiLiPanel final : public StackedPanel {
 public:
  void Fields(engine::FieldVisitor& field) override;

  /// Does nothing on the video page. With `close` it is silent.
  void ClosePanel(bool close);
  void CallBack() { TiLiManager::GiveVideoStamina(); }

 private:
  void Entered() override { ShowVideoPage(true); }
  void Started() override;

  void CloseBgAndShow() { ShowVideoPage(false); }
  void ShowVideoPage(bool shown);

  engine::Ref<engine::Object> btn_Close, btn_Bg, btn_Watch, btn_CloseAdsPanel;
  /// The other page, and the video page.
  engine::Ref<engine::Object> Bg1, Bg2;
};

}  // namespace game
