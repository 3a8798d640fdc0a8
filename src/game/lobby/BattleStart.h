#pragma once

#include "engine/ui/Image.h"

namespace game {

/// Fades the lobby out behind `cover`, and then leaves for the hub's selected stage.
void FadeToBattle(const engine::Ref<engine::Image>& cover);

}  // namespace game
