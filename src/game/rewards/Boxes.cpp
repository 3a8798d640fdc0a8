/*
 * Leaves the order in the hub before pushing the panel; count adds to boxes already pending, while
 * level replaces the last one.
 */
#include "game/rewards/Boxes.h"

#include "game/hub/MediumManager.h"
#include "game/ui/UIManager.h"

namespace game {

void OpenBoxes(int level, int count) {
  Hub().OpenWhitchBox = level;
  Hub().BuyManyBox += count;
  UIManager::Instance().PushPanel(UIPanelType::UIOpenBoxPanel);
}

}  // namespace game
