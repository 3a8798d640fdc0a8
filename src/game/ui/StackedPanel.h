#pragma once

#include "engine/ui/CanvasGroup.h"
#include "game/ui/UIBase.h"

namespace game {

/// The entrance, pause, resume and exit that panels share: a panel opens vertically in the middle of the
/// canvas, takes presses only while it is on top, and folds up and parks when it is popped.
class StackedPanel : public UIBase {
 public:
  static constexpr float kQuick = 0.04f;
  static constexpr float kSlow = 0.1f;

  void OnEnter() override;
  void OnPause() override { Group().takesPresses = false; }
  void OnResume() override { Group().takesPresses = true; }
  void OnExit() override;

 protected:
  /// With 0 seconds it appears or vanishes at once.
  explicit StackedPanel(float openSeconds = kQuick, float closeSeconds = kQuick)
      : openSeconds(openSeconds), closeSeconds(closeSeconds) {}

  /// Follow each entrance and exit; the first entrance comes before `Started`.
  virtual void Entered() {}
  virtual void Exited() {}

  /// What a close button does: the click sound, then the pop.
  void CloseWithClick();
  /// Transparent and out of the way.
  void Park();
  engine::CanvasGroup& Group();

 private:
  float openSeconds;
  float closeSeconds;
  engine::Tween folding;
};

}  // namespace game
