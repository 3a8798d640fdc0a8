#include "app/components/Components.h"
#include "engine/scene/ComponentTypes.h"
#include "game/battle_ui/CreateParticleManager.h"
#include "game/battle_ui/DamaHpManager.h"
#include "game/battle_ui/HpHintMove.h"
#include "game/battle_ui/ParticalDepth.h"
#include "game/battle_ui/ShowDamage.h"

void app::RegisterBattleScreens() {
  using namespace game;
  engine::ComponentTypes::Register<DamaHpManager, ShowDamage, HpHintMove, ParticalDepth,
                                   CreateParticleManager>();
}
