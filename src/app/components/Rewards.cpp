#include "app/components/Components.h"
#include "engine/scene/ComponentTypes.h"
#include "game/rewards/CardFace.h"
#include "game/rewards/UIGetPrizePanel.h"

void app::RegisterRewards() {
  using namespace game;
  engine::ComponentTypes::Register<CardFace, PrizeDisplay, UIGetPrizePanel>();
}
