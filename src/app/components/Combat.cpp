/*
 * Registers the combat component types with the engine. Game's constructor reaches it through
 * RegisterGameComponents, after the Application base has registered the engine's own types.
 */
#include "app/components/Components.h"
#include "engine/scene/ComponentTypes.h"
#include "game/combat/BigGunController.h"
#include "game/combat/CharacterControllerr.h"
#include "game/combat/FireBomb.h"
#include "game/combat/FireBottle.h"
#include "game/combat/FlameCollision.h"
#include "game/combat/FlashBomb.h"
#include "game/combat/GetBeTriggerObj.h"
#include "game/combat/Grenade.h"
#include "game/combat/Gun.h"
#include "game/combat/GunProp.h"
#include "game/combat/HelicopterController.h"
#include "game/combat/HeroWeaponManager.h"
#include "game/combat/MouseLook2.h"
#include "game/combat/RocketBomb.h"
#include "game/combat/SmokeBomb.h"
#include "game/combat/TrainController.h"

// The qualified name makes the compiler demand a matching declaration in Components.h, so a
// renamed function fails here instead of quietly becoming a second one.
void app::RegisterCombat() {
  using namespace game;
  engine::ComponentTypes::Register<CharacterControllerr, Gun, GunProp, HeroWeaponManager, Grenade, FlashBomb,
                                   FireBomb, SmokeBomb, GetBeTriggerObj, RocketBomb, FlameCollision,
                                   FireBottle, BigGunController, HelicopterController, TrainController,
                                   MouseLook2>();
}
