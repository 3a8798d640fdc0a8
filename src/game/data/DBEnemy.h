#pragma once

#include "engine/core/NamedEnum.h"

namespace game {

/// The kinds of enemy. A member's value is the enemy id, and its name the template under "Prefabs/Enemy/".
NAMED_ENUM(DBEnemy, xiaofang1 = 100001, luren1, jingcha1, luren2, cuipi5, cuipi1, cuipi2, cuipi3, cuipi4,
           ganlandui, aidongggua, Dakuaitou, Dakuaitou2, Dakuaitou3, Dakuaitou4, Dapang, Dapang2, Dapang3,
           Dapang4, Dapang5, Boss_jifengjuren, Boss_shizi, Dufushangshi01, LvTouDaPang, DaShouGuai_Boss,
           luren5, luren6, Dakuaitou11, cuipi9 = 100030, Duyeguairen, Zibaozhizhu, DuyeguairenZhaohuan,
           Boss_Ganshiren, luren_hudun_yiji, luren_hudun_erji, luren_hudun_sanji, wugui, bianfu,
           feixingjiachong, Dazhizhuzhaohuan, Boss_xiaozhizhu, luren7, Dakuaitou5, Dapang6, luren8,
           Dakuaitou6, Dapang7, Boss_Ganshiren2, Boss_Ganshiren3, LongTouRen_Boss, Dapang_weapon,
           GanLanDui_weapon, CuiPi_weapon, LuRen_weapon, Gouzi, wenzi, yanjingshe, Boss_juren = 200001);

}  // namespace game
