#pragma once

#include "engine/core/NamedEnum.h"

namespace game {

/// The panels. A member's name is its template under "Prefabs/UIPanelType/".
NAMED_ENUM(UIPanelType, UIMainContentPanel1, UILoginPanel, UIMainPanel, UIShopPanel, UIWeaponPanel,
           UISettingPanel, UIBalancePanel, UILoadingPanel, UITipsPanel, UIMoneyPanel, UISignInPanel,
           UIGamemPanel, UIAvatarPanel, UIPrizePanel, UISelectPanel, UIRankListPanel, Reserved16,
           UIOpenBoxPanel, UIGetBoxPanel, UIFightPowerPanel, UIGetNullBoxPanel, UITutorialPanel,
           UIEquipmentPanel, UIFreeFiveGiftPanel, UIGetPrizePanel, UISuperGiftBox, UISelectWeaponPanel,
           UISuperWeaponPanel, UIMainContentPanel, UIPropPanel, UILuckyCardPanel, UIThanksPanel,
           UIVipGiftPanel, UIMissionPanel, UITiLiPanel, UITimeGainPanel, UIAddMoneyPanel);

}  // namespace game
