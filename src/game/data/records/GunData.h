#pragma once

#include "game/data/DataModel.h"
#include "game/data/WeaponType.h"

namespace game {

inline constexpr int kRarestStars = 4;

/// One gun. In battle the model's own timings count; those here are for the menus.
struct GunData : DataModel {
  std::string Name;
  int ID = 0;
  float Damage = 0;
  float Firefate = 0;
  float Reload = 0;
  int Clipsize = 0;
  std::string Instructions;
  int Price = 0;
  game::WeaponType WeaponType{};
  int BulletAdd = 0;
  int SecondHurt = 0;
  float ShotSpeed = 0;
  float ReloadTime = 0;
  int Star = 0;
  int TotalPrice = 0;

  /// The rounds in a magazine at this upgrade level, before the player's bonus.
  int RoundsAt(int level) const { return Clipsize + level * BulletAdd; }
  /// The same with the magazine attribute, which only guns that grow with their level get.
  int MagazineAt(int level, float bonus) const {
    return BulletAdd == 0 ? Clipsize : static_cast<int>((bonus + 1) * static_cast<float>(RoundsAt(level)));
  }

  void Columns(auto& column) {
    VISIT_FIELDS(column, Name, ID, Damage, Firefate, Reload, Clipsize, Instructions, Price, WeaponType,
                 BulletAdd, SecondHurt, ShotSpeed, ReloadTime, Star, TotalPrice);
  }
};

}  // namespace game
