/*
 * Chooses the clips an enemy uses in this life and builds the animation states that play them.
 * LoadAniBaseData fills the fields of the bank, and AddAnimatorType then registers states under
 * clip keys, reading those fields for the weapon states' fallbacks. So the load has to come first.
 * The boss bank runs the ordinary steps and then overwrites or removes part of their result.
 */
#include "game/enemies/animation/AniBank.h"

#include "engine/core/Random.h"
#include "game/enemies/animation/AttackStates.h"
#include "game/enemies/animation/ClipStates.h"
#include "game/enemies/animation/FsmMananger.h"

namespace game {
namespace {

using Clip = AnimatorType;

/// The members of a family are neighbours in the enumeration.
Clip Draw(Clip first, Clip last) {
  // Works on the numeric values, so a member inserted between first and last in the enumeration
  // joins the draw.
  return static_cast<Clip>(engine::Random::Between(static_cast<int>(first), static_cast<int>(last)));
}

struct Registrar {
  /// Each state plays the clip of its key.
  template <class State>
  void Add(std::initializer_list<Clip> keys) const {
    for (const Clip key : keys) Add<State>(key, key);
  }
  template <class State>
  void Add(Clip key, Clip clip) const {
    // The state's constructor runs here, and AniWeaponAttack's reads zombie.aniBank, so the enemy
    // must already point to its loaded bank when states are added.
    manager.AddFsm(std::make_unique<State>(zombie, clip), key);
  }

  FsmMananger& manager;
  ZombiesBasic& zombie;
};

}  // namespace

void AniBank::LoadAniBaseData() {
  jitui = IfOwned(Clip::Jitui_1);
  Fission = zombie->heroesData.SummonAni;
  for (const Clip idle : {Clip::Idle_1, Clip::Idle_2, Clip::Idle_3, Clip::Idle_4, Clip::Idle_5}) {
    if (zombie->HasClip(idle)) IdelAni.push_back(idle);
  }
  Shot = Draw(Clip::Shout_1, Clip::Shout_3);
  // The draw comes before the check: a model that has just one of the two gets None when the other
  // is drawn.
  Dash = IfOwned(Draw(Clip::Fanu_1, Clip::Fanu_2));
  idel = RandomIdel();
  walk = Draw(Clip::Walk_1, Clip::Walk_2);
  run = Draw(Clip::Run_1, Clip::Run_5);
  sleep = Draw(Clip::Sleep_1, Clip::Sleep_5);
  Baotou = Draw(Clip::Baotousiwang_01, Clip::Baotousiwang_02);
  Death_From_Stroke = Draw(Clip::Death_From_Stroke_1, Clip::Death_From_Stroke_4);
}

AnimatorType AniBank::RandomIdel() {
  // The third is the rare one: it has to be drawn twice.
  const Clip idle = Draw(Clip::Idle_1, Clip::Idle_5);
  // The second draw stands even if it is Idle_3 again. With five equally likely clips, Idle_3
  // comes up once in 25 births and each of the others six times.
  return idle == Clip::Idle_3 ? Draw(Clip::Idle_1, Clip::Idle_5) : idle;
}

AnimatorType AniBank::IfOwned(AnimatorType clip) const { return zombie->HasClip(clip) ? clip : Clip::None; }

void AniBank::AddAnimatorType(FsmMananger& M_FsmMananger) {
  using enum AnimatorType;
  const Registrar states{M_FsmMananger, *zombie};
  states.Add<AniIdle>({Idle_1, Idle_2, Idle_3, Idle_4, Idle_5, Fly});
  states.Add<AniWalk>({Walk_1, Walk_2});
  states.Add<AniRun>({Run_1, Run_2, Run_3, Run_4, Run_5, Paxing});
  states.Add<Anisleep5>({Sleep_1, Sleep_2, Sleep_3, Sleep_4, Sleep_5});
  states.Add<AniJump>({FenLie, Fanu_1, Fanu_2, Shout_1, Shout_2, Shout_3, Jump_1});
  states.Add<AniJitui>({Tiaochu, Born, Zhaohuan, Zhaohuanxiaoguai, Tuduye, Dazhizhutudu, Yuanchenggongji_01,
                        Paxingsiwang, Dunxiazhanqi, Dunxiadaiji, Jitui_1, RunCollide_01, WalkCollide_01,
                        Zibao_01, Cure_01, Penhuo, Baotousiwang_01, Baotousiwang_02});
  states.Add<AniGet_hit>({Run_Get_Hit_R_1, Run_Get_Hit_L_1, Get_Hit_R_1, Get_hit_1, Get_Hit_L_1});
  states.Add<AniShot>({Daigongjizhuangtai});
  states.Add<AniDeath_From_Stroke>(
      {Death_From_Stroke_1, Death_From_Stroke_2, Death_From_Stroke_3, Death_From_Stroke_4, Death_Shooting_1});
  states.Add<AniAttack>({Attack, Attack_L, Attack_M, Attack_R});
  states.Add<AniCrawlAttack>({Paxingda});
  // Qualified because the using enum above makes the bare name mean the enumerator, which hides
  // the class.
  states.Add<game::LongAttack>({LongAttack});

  const ZombiesData& row = zombie->heroesData;
  // Key and clip may differ here. If the row has no weaponRun and this life drew Run_3, the state
  // under the key weaponRun plays Run_3.
  states.Add<AniWeaponIdel>(weaponIdel, ClipOr(row.weaponIdel, idel));
  states.Add<AniWeaponWalk>(weaponWalk, ClipOr(row.weaponWalk, walk));
  states.Add<AniWeaponRun>(weaponRun, ClipOr(row.weaponRun, run));
  states.Add<AniWeaponAttack>({weaponAttack});
}

void AniBankBoss::LoadAniBaseData() {
  // Still needed for what is not replaced below, such as IdelAni, Shot, Dash and Fission.
  AniBank::LoadAniBaseData();
  idel = DaiGongji = Clip::Idle_1;
  walk = Clip::Walk_1;
  run = Clip::Run_1;
  sleep = Clip::Sleep_1;
  Baotou = Clip::Baotousiwang_01;
  Death_From_Stroke = Clip::Death_From_Stroke_1;
}

void AniBankBoss::AddAnimatorType(FsmMananger& M_FsmMananger) {
  AniBank::AddAnimatorType(M_FsmMananger);
  // Has to follow the base call, which registers this state. The jitui field is not cleared and
  // can still name the clip.
  M_FsmMananger.RemoveAni(Clip::Jitui_1);
}

}  // namespace game
