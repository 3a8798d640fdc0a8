/*
 * Covers the lobby with a one-second fade and loads the loading scene once it is opaque.
 */
#include "game/lobby/BattleStart.h"

#include "engine/tween/Tweens.h"
#include "game/core/GameDefines.h"
#include "game/hub/MediumManager.h"
#include "game/services/AttributionEventManager.h"
#include "game/ui/UIManager.h"

namespace game {

void FadeToBattle(const engine::Ref<engine::Image>& cover) {
  // An earlier tween still running on the cover would fight the new fade over its colour.
  engine::Tween::KillAll(cover->Owner());
  engine::Show(cover);
  cover->color = engine::Color::Clear();
  tween::Fade(cover, 1, 1).OnComplete([] {
    // The start time is taken when the fade ends, not at the press.
    Hub()._gamestarttime = DateTime::Now();
    UIManager::Instance().LoadScene(kLoadingScene);
    AttributionEventManager::_instance->StageStarted();
  });
}

}  // namespace game
