#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The two changeable parts of a button in the theme's style.

inline engine::Asset<engine::Sprite>& Face(const engine::AnyObject& button) {
  return button->Get<engine::Image>()->sprite;
}

inline std::string& Label(const engine::AnyObject& button) { return button->Get<engine::Text>("Text")->text; }

}  // namespace game
