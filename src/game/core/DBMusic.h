#pragma once

#include "engine/core/NamedEnum.h"

namespace game {

/// The sounds. A member's name is its resource under "Audio/"; `One` means no sound.
NAMED_ENUM(DBMusic, m100001_a = 700001, m100002_a, m100003_a, m100004_a, m100005_a, m100006_a, m100007_a,
           m100008_a, m100009_a, m100010_a, m100011_a, m100012_a, m100013_a, m100014_a, m100001_d, m100002_d,
           m100003_d, m100004_d, m100005_d, m100006_d, m100007_d, m100008_d, m100009_d, m100010_d, m100011_d,
           m100012_d, m100013_d, m100014_d, Grenade_Explosion, Bottle_Boom, Fire, Treat, BGM1, SelectBgm, Buy,
           Click, Equip, GameOver, hit_rock, hit_wood, hit_metal, LevelUp, ClickFail, Select, blood, boomhead,
           FlashBomb, Flame, FlameBomb, invincible, wander, Double, Cold, CoinsBomb, FortBeHit, Alarm,
           WallFall, Write, isCD, LastShot, lose, StarFall, DropMoney, BGM2, Alarm2, headshot, One,
           attack_01a, bainfuHit_a, baotou, bianfuAttack_a, bianfufeixing_a, Boss_shiziAttack_1, boosDie_a,
           bossAttack_a, BossAtttack_a, chongzhiDie_a, chusheengJiao_a, chusheng_1a, chusheng_a,
           dazhizhuBirth_a, fligthDie_a, jifenjurenattack_a, paxingAttack_a, shitoubaozha_a, wuguiattack_a,
           wuguiDie_a, wuguochushen_a, xiaochongziFligth_a, zhibao_a, zhizhuattack_a, zhizhuBrith_a,
           zhizhudie_a, zhizhuHit_a, zhuangjibaozha_a, rage_a, dunpiaAttack_a, dunxia_a, fuhuo_a, pengxue_a,
           zoulu_a, chonzzizhuangji_a, huoqiuRun_a, bossRun_a, jifenjurenRun_a, run_a, attack_a, attack2_a,
           attack3_a, die_a, die2_a, DuyeguairenDie_a, BoxOpen, OpenCard, level2card, level3card, GetBox,
           dabao_a, RotateDown, GiftReiceve, Number, RotatePrize, Fresh, penhuo_a, wenziDie_a, GouDie_a,
           gouAttack_a, Strong, zombiesDie1_a, zombiesDie2_a, zombiesDie3_a, zombiesDie4_a, zombiesDie5_a,
           Ding, LiuDan, BGM3, SnakeDie);

}  // namespace game
