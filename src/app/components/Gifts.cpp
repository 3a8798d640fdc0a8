/*
 * Registers the gift, prize and sign-in panels with the engine, together with the Spinner from
 * game/ui.
 */
#include "app/components/Components.h"
#include "engine/scene/ComponentTypes.h"
#include "game/rewards/UIAddMoneyPanel.h"
#include "game/rewards/UILuckyCardPanel.h"
#include "game/rewards/UIPrizePanel.h"
#include "game/rewards/UISignInPanel.h"
#include "game/rewards/UISuperGiftBox.h"
#include "game/rewards/UITimeGainPanel.h"
#include "game/rewards/UIVipGiftPanel.h"
#include "game/rewards/VipItem.h"
#include "game/ui/Spinner.h"

// The game/rewards folder is divided between this function and RegisterRewards, so look in both
// before adding a type from it.
void app::RegisterGifts() {
  using namespace game;
  engine::ComponentTypes::Register<Spinner, UISignInPanel, UIPrizePanel, UISuperGiftBox, UILuckyCardPanel,
                                   UITimeGainPanel, UIVipGiftPanel, VipItem, UIAddMoneyPanel>();
}
