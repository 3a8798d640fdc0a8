/*
 * Opens and folds stacked panels, keeping one tween so that an entrance and an exit cannot run
 * together.
 */
#include "game/ui/StackedPanel.h"

#include "game/core/AudioMananger.h"

namespace game {

void StackedPanel::OnEnter() {
  // An exit that is still running would park the panel that was just pushed again.
  folding.Kill();
  Owner().SetLocalPosition({});
  Group().alpha = 1;
  Group().takesPresses = true;
  if (openSeconds > 0) {
    folding = SetBgEffect(this, 1, openSeconds, true);
  } else {
    Owner().SetLocalScale(1);
  }
  Entered();
}

void StackedPanel::OnExit() {
  folding.Kill();
  // Presses stop at once, before the fold has finished.
  Group().takesPresses = false;
  if (closeSeconds > 0) {
    folding = SetBgEffect(this, 0, closeSeconds, false).OnComplete([this] { Park(); });
  } else {
    Park();
  }
  // With a fold this runs while the panel is still closing; with 0 seconds the panel is already
  // parked.
  Exited();
}

void StackedPanel::CloseWithClick() {
  PlaySound(DBMusic::Click);
  PopSelf();
}

void StackedPanel::Park() {
  Group().alpha = 0;
  Owner().SetLocalPosition(DontShowPos);
}

engine::CanvasGroup& StackedPanel::Group() { return *Owner().GetOrAdd<engine::CanvasGroup>(); }

}  // namespace game
