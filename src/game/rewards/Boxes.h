#pragma once

#include "game/core/ResourceMananger.h"

namespace game {

/// Pushes the panel that opens this many boxes of a level (1 to 4), one after another, and grants their
/// cards.
void OpenBoxes(int level, int count = 1);

inline ResourceMananger::SpriteAsset BoxPicture(int level) {
  return ResourceMananger::GetBoxSprite(level - 1);
}

}  // namespace game
