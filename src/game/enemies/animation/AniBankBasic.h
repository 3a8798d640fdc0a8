/*
 * Holds the clip choices that the animation states, the clip events and the enemy read by role
 * instead of by clip. Some fields are filled for each life by the derived bank's LoadAniBaseData,
 * while the constants are fixed at compile time. m_AniBank has to run before AddAnimatorType,
 * since it sets the enemy that both steps work on.
 */
#pragma once

#include <vector>

#include "game/data/AnimatorType.h"

namespace game {

class FsmMananger;
class ZombiesBasic;

/// Which clip an enemy uses for what, in this life.
class AniBankBasic {
 public:
  virtual ~AniBankBasic() = default;

  // Stores the enemy before loading, because the overrides of LoadAniBaseData look up its row and
  // its clips.
  void m_AniBank(ZombiesBasic& zombiesBasic) {
    zombie = &zombiesBasic;
    LoadAniBaseData();
  }
  /// Builds and registers every animation state.
  virtual void AddAnimatorType(FsmMananger& M_FsmMananger) = 0;

  // Drawn at birth, or None where the model has none

  AnimatorType Shot{}, Dash{}, idel{}, walk{}, run{}, sleep{}, jitui{};
  AnimatorType Baotou{}, Death_From_Stroke{}, Fission{};
  // Has a default because the ordinary load leaves it alone; the boss bank replaces it with
  // Idle_1.
  AnimatorType DaiGongji = AnimatorType::Daigongjizhuangtai;
  /// The idle clips that the model has.
  std::vector<AnimatorType> IdelAni;

  // The same for all

  static constexpr auto attackhitM = AnimatorType::Get_hit_1;
  static constexpr auto attackhitL = AnimatorType::Get_Hit_L_1;
  static constexpr auto attackhitR = AnimatorType::Get_Hit_R_1;
  static constexpr auto Run_Get_Hit_L_1 = AnimatorType::Run_Get_Hit_L_1;
  static constexpr auto Run_Get_Hit_R_1 = AnimatorType::Run_Get_Hit_R_1;
  // These constants are not checked against the model, so whether it has the clip is a separate
  // question for HasClip.
  static constexpr auto Death_Shooting = AnimatorType::Death_Shooting_1;
  static constexpr auto ZiBao = AnimatorType::Zibao_01;
  static constexpr auto RunCollide = AnimatorType::RunCollide_01;
  static constexpr auto WalkCollide = AnimatorType::WalkCollide_01;
  static constexpr auto Cure = AnimatorType::Cure_01;
  static constexpr auto Daijidunxia = AnimatorType::Daijidunxia;
  static constexpr auto AwaitResurgence = AnimatorType::Dunxiadaiji;
  static constexpr auto Resurgence = AnimatorType::Dunxiazhanqi;
  static constexpr auto Daijipaxia = AnimatorType::Daijipaxia;
  static constexpr auto Crawl = AnimatorType::Paxing;
  static constexpr auto CrawlAttack = AnimatorType::Paxingda;
  static constexpr auto CrawlDie = AnimatorType::Paxingsiwang;
  // AniBank registers no state under this clip; AniCrawlAttack queues it directly between blows.
  static constexpr auto CrawlIdel = AnimatorType::Paxingdaiji;
  static constexpr auto LongAttackTuDuYe = AnimatorType::Tuduye;
  static constexpr auto Tiaochu = AnimatorType::Tiaochu;
  static constexpr auto flight = AnimatorType::Fly;
  static constexpr auto Attack = AnimatorType::Attack;
  static constexpr auto jump = AnimatorType::Jump_1;
  static constexpr auto penHuo = AnimatorType::Penhuo;
  static constexpr auto Born = AnimatorType::Born;
  // The weapon entries serve as state keys. The clip played under one of them may be another,
  // taken from the enemy's row or from the fields above.
  static constexpr auto weaponIdel = AnimatorType::weaponIdel;
  static constexpr auto weaponWalk = AnimatorType::weaponWalk;
  static constexpr auto weaponRun = AnimatorType::weaponRun;
  static constexpr auto weaponAttack = AnimatorType::weaponAttack;

 protected:
  virtual void LoadAniBaseData() = 0;

  // Null until m_AniBank, and not owned: the enemy has to outlive its bank's use of it.
  ZombiesBasic* zombie = nullptr;
};

}  // namespace game
