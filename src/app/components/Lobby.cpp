#include "app/components/Components.h"
#include "engine/scene/ComponentTypes.h"
#include "game/lobby/SkillItem.h"
#include "game/lobby/UIFightPowerPanel.h"
#include "game/lobby/UIMainContentPanel.h"
#include "game/lobby/UIMainPanel.h"
#include "game/lobby/UIMissionPanel.h"
#include "game/lobby/UIPropPanel.h"
#include "game/lobby/UIRankListPanel.h"
#include "game/lobby/UIShopPanel.h"
#include "game/lobby/UISuperWeaponPanel.h"
#include "game/lobby/UIWeaponPanel.h"

void app::RegisterLobby() {
  using namespace game;
  engine::ComponentTypes::Register<UIMainPanel, UIMainContentPanel>();
  engine::ComponentTypes::Register<SkillItem, UIFightPowerPanel, UIMissionPanel, UIPropPanel, UIRankListPanel,
                                   UIShopPanel, UISuperWeaponPanel, UIWeaponPanel>();
}
