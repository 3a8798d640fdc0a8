#pragma once

#include "game/ui/UIManager.h"

namespace game {

/// Opens the lobby when its scene begins.
class UIMainToShow final : public engine::Component {
 private:
  void Created() override { UIManager::Instance().PushPanel(UIPanelType::UIMainPanel); }
};

}  // namespace game
