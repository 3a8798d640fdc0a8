#pragma once

#include "engine/core/NamedEnum.h"

namespace game {

/// What a watched video pays. The names up to `SuperGiftReward` are reported with the view.
NAMED_ENUM(RewardCode, None, Revive, BalanceDoubleReward, NoPosBox, AdOpenBox, PrizeRotate, DoubleRankGold,
           MoneyPanelFreeBox, FreeGold, DoubleSignInReward, DoubleFiveFreeGift, SuperGiftReward, IdleMoney,
           IdleGold, Stamina, ChapterMoney, ChapterGold);

/// The argument of the events `ShowMoneyPurchasePar` and `TimeGainOutCall`, which carry it as an int.
inline constexpr int kMoneyKind = 1;
inline constexpr int kGoldKind = 2;
inline constexpr int kStaminaKind = 3;

/// How long the free rewards take to come back.
inline constexpr int kFreeMoneySeconds = 7200;
inline constexpr int kDailyBoxSeconds = 43200;
inline constexpr int kFreeSpinHours = 12;

}  // namespace game
