#include "app/components/Components.h"
#include "engine/scene/ComponentTypes.h"
#include "game/combat/BigGunController.h"
#include "game/combat/Gun.h"
#include "game/combat/GunProp.h"
#include "game/combat/HelicopterController.h"
#include "game/combat/MouseLook2.h"
#include "game/combat/TrainController.h"

void app::RegisterCombat() {
  using namespace game;
  engine::ComponentTypes::Register<Gun, GunProp, BigGunController, HelicopterController, TrainController,
                                   MouseLook2>();
}
