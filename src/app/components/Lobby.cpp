/*
 * Registers the component types of the lobby, with its equipment and tutorial subfolders, in small
 * groups. The groups only order the source: all of them are registered in the same call, before
 * the first scene is loaded.
 */
#include "app/components/Components.h"
#include "engine/scene/ComponentTypes.h"
#include "game/lobby/SkillItem.h"
#include "game/lobby/UIAvatarPanel.h"
#include "game/lobby/UIFightPowerPanel.h"
#include "game/lobby/UIMainContentPanel.h"
#include "game/lobby/UIMainPanel.h"
#include "game/lobby/UIMissionPanel.h"
#include "game/lobby/UIPropPanel.h"
#include "game/lobby/UIRankListPanel.h"
#include "game/lobby/UISettingPanel.h"
#include "game/lobby/UIShopPanel.h"
#include "game/lobby/UISuperWeaponPanel.h"
#include "game/lobby/UIThanksPanel.h"
#include "game/lobby/UITiLiPanel.h"
#include "game/lobby/UIWeaponPanel.h"
#include "game/lobby/equipment/UIEquipmentPanel.h"
#include "game/lobby/tutorial/GuidanceEventPenetrate.h"
#include "game/lobby/tutorial/RectGuidanceController.h"
#include "game/lobby/tutorial/TutorialSpot.h"
#include "game/lobby/tutorial/UITutorialPanel.h"

void app::RegisterLobby() {
  using namespace game;
  engine::ComponentTypes::Register<UIMainPanel, UIMainContentPanel>();
  engine::ComponentTypes::Register<UISettingPanel, UIAvatarPanel, UITiLiPanel, UIThanksPanel>();
  // Inventory and InventoryItem have no include under their own names; they come in through one of
  // the headers above, so dropping a header that looks unrelated can break this line.
  engine::ComponentTypes::Register<UIEquipmentPanel, Inventory, InventoryItem>();
  // The tutorial's panel is registered along with the helper components from the same folder.
  engine::ComponentTypes::Register<UITutorialPanel, TutorialSpot, RectGuidanceController,
                                   GuidanceEventPenetrate>();
  engine::ComponentTypes::Register<SkillItem, UIFightPowerPanel, UIMissionPanel, UIPropPanel, UIRankListPanel,
                                   UIShopPanel, UISuperWeaponPanel, UIWeaponPanel>();
}
