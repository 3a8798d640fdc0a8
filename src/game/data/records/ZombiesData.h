/*
 * Holds one enemy kind as plain values with no behaviour of its own. Columns is the link to the
 * table: Table::Records makes a record with the initial values below, then passes a function that
 * overwrites the members whose columns have a cell in the row.
 */
#pragma once

#include "game/core/DBMusic.h"
#include "game/data/AnimatorType.h"
#include "game/data/DBEnemy.h"
#include "game/data/DataModel.h"
#include "game/data/TableEnums.h"

namespace game {

/// One kind of enemy. Each enemy in a battle works on its own copy. Columns that end in P are clip speeds.
struct ZombiesData : DataModel {
  AnimatorType weaponWalk{};
  AnimatorType weaponRun{};
  AnimatorType weaponAttack{};
  DBMusic birth{};
  DBMusic flight{};
  DBMusic explode{};
  DBMusic RunAudio{};
  DBMusic EffectsAudio{};
  DBMusic walkAudio{};
  int Scale = 0;
  float AttackTime = 0;
  AnimatorType LongAttackAni{};
  AnimatorType SummonAni{};
  float AttackEventTime = 0;
  float RunSpeed = 0;
  float Get_Hit_RP = 0;
  float Get_hitP = 0;
  float Get_Hit_LP = 0;
  float JumpP = 0;
  float Death_ShootingP = 0;
  float Death_From_StrokeP = 0;
  float Attack1P = 0;
  float Attack2P = 0;
  float Attack3P = 0;
  float WalkP = 0;
  float RunP = 0;
  float ShoutP = 0;
  float IdleP = 0;
  DBMusic attack{};
  DBMusic death{};
  float AniProportion = 0;
  int Money = 0;
  DBMusic behit{};
  // The type carries its namespace because the member takes the same name, which would otherwise
  // hide the type inside the struct.
  game::AttackType AttackType{};
  GameEnum::Boos_Critters Boos_Critters{};
  GameEnum::Flight_Walk Flight_Walk{};
  ZombiesLevel Level{};
  game::DBEnemy DBEnemy{};
  // Without a cell this stays 0, which is not One (1100001); Level likewise starts at 0, below its
  // first member A (1).
  SpecialEnemy Special{};
  int ID = 0;
  float Speed = 0;
  float Dir = 0;
  float Hp = 0;
  float ATK = 0;
  float Damage = 0;
  float InvincibleTime = 0;
  float CureHp = 0;
  float CollingTime = 0;
  float SpecialProbability = 0;
  float CrawlSpeed = 0;
  int CommonID = 0;
  int WeaponID = 0;
  int SummonCount = 0;
  AnimatorType weaponIdel{};

  // Columns are matched by exact name, not by position, so the order here is free, but renaming a
  // member also changes the column it reads. Case counts too: Get_hitP and Get_HitP would be
  // different columns.
  void Columns(auto& column) {
    VISIT_FIELDS(column, weaponWalk, weaponRun, weaponAttack, birth, flight, explode, RunAudio, EffectsAudio,
                 walkAudio, Scale, AttackTime, LongAttackAni, SummonAni, AttackEventTime, RunSpeed,
                 Get_Hit_RP, Get_hitP, Get_Hit_LP, JumpP, Death_ShootingP, Death_From_StrokeP, Attack1P,
                 Attack2P, Attack3P, WalkP, RunP, ShoutP, IdleP, attack, death, AniProportion, Money, behit,
                 AttackType, Boos_Critters, Flight_Walk, Level, DBEnemy, Special, ID, Speed, Dir, Hp, ATK,
                 Damage, InvincibleTime, CureHp, CollingTime, SpecialProbability, CrawlSpeed, CommonID,
                 WeaponID, SummonCount, weaponIdel);
  }
};

}  // namespace game
