#pragma once

#include "engine/core/NamedEnum.h"

namespace game {

/// What can be broadcast. All listeners of an event take the same arguments.
NAMED_ENUM(EventTypeEnum, PlayerBeHit, FortBeHit, PlayerAddHp, SetTitleText, BeFarHitImage, ShowNowBullet,
           ShowNowBulletString, ShowTotalBullet, ShowHp, ShowFortHp, SetLimit, ShotAwared, SendCharactorInfo,
           ShowMoney, ShowGold, ShowPower, CloseButtonPanel, ShowZombiesHp, ShowZombiesHead,
           ShowZombiesHitDamage, SetWhitchBalance, ZomAllDamage, HelpCanvas, OutSideCloseRed, CallBackRevive,
           BalanceDoubleReward, ShowMoneyPurchasePar, HPSkill, OpenHpSKill, Reserved29, CureHpShow,
           M134SetWait, SetAvatar, SetFightSkill, AddNewBox, HideOpenBox, ShowSkillLevelUp, NewSkillRedPoint,
           SingleChangeRedPoint, AdOpenBoxCallBack, FreshSignInRed, FreshSkillButton, PrizeRotate,
           FreshRotateRed, NullPosCallBack, FreshRankRed, SetToFreshRankRed, DoubleRankGold,
           MoneyPanelFreeBox, OutSetFightFlyCanvas, DoubleSignInReward, DoubleFiveFreeGift, SuperGiftReward,
           UpdateCharacterTitleRank, HideNewPlayerGift, Reserved55, HeroGetInfoMove, FreshHeroInfoBullet,
           ShowHeroNoBullet, TutorialOpenSignIn, TutorialOutSignIn, TutorialOutStartWave,
           TutorialOutOpenWeapon, TutorialOutSelectSub, TutorialOutSelectShotgun, TutorialOutCloseWeapon,
           NewCloseMoney, NewCloseMainContent, NewCloseSkill, NewCloseProp, OutUseSuperWeapon, Reserved71,
           StartComputeTiLi, Reserved73, TimeGainOutCall);

}  // namespace game
