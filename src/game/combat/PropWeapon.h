#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

/// One row of a gun's figures in the lobby.
struct PropWeapon {
  engine::Ref<engine::Image> ImageIcon;
  engine::Ref<engine::Text> TextName;
  engine::Ref<engine::Text> TextNum;
  engine::Ref<engine::Slider> SliderNum;
};

}  // namespace game
