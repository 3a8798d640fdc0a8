/*
 * Registers the component types of the battle screens with the engine, as one of the steps that
 * RegisterGameComponents runs before Game::Start loads the first scene.
 */
#include "app/components/Components.h"
#include "engine/scene/ComponentTypes.h"
#include "game/battle_ui/ChangeMouseCursor.h"
#include "game/battle_ui/CreateParticleManager.h"
#include "game/battle_ui/DamaHpManager.h"
#include "game/battle_ui/DebugText.h"
#include "game/battle_ui/HpHintMove.h"
#include "game/battle_ui/ParticalDepth.h"
#include "game/battle_ui/ShowDamage.h"
#include "game/battle_ui/UIBalancePanel.h"
#include "game/battle_ui/UICharacterPanel.h"
#include "game/battle_ui/UISelectPanel.h"
#include "game/battle_ui/UISelectWeaponPanel.h"
#include "game/battle_ui/m_Debug.h"

void app::RegisterBattleScreens() {
  using namespace game;
  engine::ComponentTypes::Register<DamaHpManager, ShowDamage, HpHintMove, ParticalDepth,
                                   CreateParticleManager>();
  // A new panel needs both its include above and a place in this list.
  engine::ComponentTypes::Register<UICharacterPanel, UISelectPanel, UISelectWeaponPanel, UIBalancePanel>();
  // No condition surrounds these three, so they are registered in every build.
  engine::ComponentTypes::Register<DebugText, m_Debug, ChangeMouseCursor>();
}
