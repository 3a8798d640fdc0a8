/*
 * Registers the component types for opening boxes and showing prizes; the other panels of
 * game/rewards are registered by RegisterGifts.
 */
#include "app/components/Components.h"
#include "engine/scene/ComponentTypes.h"
#include "game/rewards/BoxPoolItem.h"
#include "game/rewards/CardFace.h"
#include "game/rewards/UIFreeFiveGiftPanel.h"
#include "game/rewards/UIGetBoxPanel.h"
#include "game/rewards/UIGetNullBoxPanel.h"
#include "game/rewards/UIGetPrizePanel.h"
#include "game/rewards/UIMoneyPanel.h"
#include "game/rewards/UIOpenBoxPanel.h"

void app::RegisterRewards() {
  using namespace game;
  // PrizeDisplay has no include under its own name and comes in through one of the headers above.
  engine::ComponentTypes::Register<CardFace, PrizeDisplay, UIGetPrizePanel>();
  engine::ComponentTypes::Register<BoxPoolItem, UIOpenBoxPanel, UIGetBoxPanel, UIGetNullBoxPanel,
                                   UIFreeFiveGiftPanel, UIMoneyPanel>();
}
