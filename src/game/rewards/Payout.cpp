/*
 * Pays money or gold through the hub and then broadcasts the kind, and maps box rewards to levels
 * 1 to 3.
 */
#include "game/rewards/Payout.h"

#include "game/core/EventCenter.h"
#include "game/hub/MediumManager.h"

namespace game {

void PayWithFlyIn(int kind, int amount) {
  // Every kind other than `kMoneyKind` is paid as gold.
  if (kind == kMoneyKind) {
    Hub().AddPlayerMoney(amount, true, false);
  } else {
    Hub().AddPlayerGold(amount, true, false);
  }
  EventCenter::Broadcast(EventTypeEnum::ShowMoneyPurchasePar, kind);
}

int BoxLevelOf(RewardType type) {
  switch (type) {
    case RewardType::Box1: return 1;
    case RewardType::Box2: return 2;
    case RewardType::Box3: return 3;
    default: return 0;
  }
}

}  // namespace game
