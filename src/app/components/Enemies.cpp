/*
 * Registers the component types for enemies, their waves and their animation helpers, so that they
 * are known by the time the first scene is loaded.
 */
#include "app/components/Components.h"
#include "engine/scene/ComponentTypes.h"
#include "game/enemies/Boss.h"
#include "game/enemies/ColliderHelp.h"
#include "game/enemies/ColliderTriggle.h"
#include "game/enemies/CrowAI.h"
#include "game/enemies/FlightZombies.h"
#include "game/enemies/HeroMananger.h"
#include "game/enemies/ReadWave.h"
#include "game/enemies/Resource.h"
#include "game/enemies/SnakeZombies.h"
#include "game/enemies/SummonZombies.h"
#include "game/enemies/WeaponZombies.h"
#include "game/enemies/Zombies.h"
#include "game/enemies/ZombiesResourcesPool.h"
#include "game/enemies/animation/AniEvent.h"
#include "game/enemies/animation/AniHelp.h"

// The using directive is kept inside the function, so the short names from game do not spread to
// the rest of the file.
void app::RegisterEnemies() {
  using namespace game;
  engine::ComponentTypes::Register<AniEvent, AniHelp, Boss, ColliderHelp, ColliderTriggle, CrowAI,
                                   FlightZombies, HeroMananger, ReadWave, Resource, SnakeZombies,
                                   SummonZombies, WeaponZombies, Zombies, ZombiesResourcesPool>();
}
