#pragma once

#include "engine/core/NamedEnum.h"

namespace game {

/// The enemies' clips, each under its name on the model; `None` means no clip.
NAMED_ENUM(AnimatorType, Attack, Get_Hit_R_1, Get_hit_1, Get_Hit_L_1, Jump_1, Death_Shooting_1,
           Death_From_Stroke_1, Death_From_Stroke_2, Death_From_Stroke_3, Death_From_Stroke_4, Attack_M,
           Attack_L, Attack_R, LongAttack, Walk_1, Walk_2, Shout_1, Shout_2, Shout_3, Run_1, Run_2, Run_3,
           Run_4, Run_5, Daigongjizhuangtai, Idle_1, Idle_2, Idle_3, Idle_4, Idle_5, Jitui_1, Sleep_1,
           Sleep_2, Sleep_3, Sleep_4, Sleep_5, Baotousiwang_01, Baotousiwang_02, RunCollide_01,
           WalkCollide_01, Fanu_1, Fanu_2, Zibao_01, Die_1, Stand_1, ToFly_1, Flying_1, ToGround, FireBall,
           Breath, EarthQuake, Skill, Skill2, Skill3, Skill4, Cure_01, Dunxiazhanqi, Dunxiadaiji, Paxing,
           Paxingdaiji, Paxingda, Paxingsiwang, Yuanchenggongji_01, Tuduye, Tiaochu, Zhaohuan, weaponIdel,
           weaponAttack, weaponWalk, weaponRun, Fly, Daijipaxia, Daijidunxia, Zhaohuanxiaoguai, Dazhizhutudu,
           Run_Get_Hit_R_1, Run_Get_Hit_L_1, FenLie, Penhuo, Born, weaponIdeldp, weaponAttackdp, weaponWalkdp,
           weaponRundp, AttackCddft_M_1, AttackCddft_R_1, AttackCddft_L_1, weaponIdelCddft, weaponWalkCddft,
           weaponRunCddft, Attackfz_M_1, Attackfz_R_1, Attackfz_L_1, Attacklyb_M_1, Attacklyb_R_1,
           Attacklyb_L_1, None);

}  // namespace game
