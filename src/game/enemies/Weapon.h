#pragma once

#include "engine/physics/Collider.h"
#include "game/enemies/ZombiesBasic.h"

namespace game {

/// What an enemy carries, for one life. It takes the shots that strike it until it breaks.
class Weapon {
 public:
  /// Shows the models below the two holders that are named like the owner's weapon id.
  Weapon(const engine::Ref<engine::Object>& leftHolder, const engine::Ref<engine::Object>& rightHolder,
         ZombiesBasic& zombies);

  static float GetWeaponHp(int id, float Hp);
  float GethP() const { return hP; }
  bool IsWhole() const { return hP > 0; }
  void SufferDamage(float Damage);
  /// Drops what that arm held.
  void ArmBroken(const std::string& tag);

 private:
  engine::Ref<engine::Object> Pick(const engine::Ref<engine::Object>& holder);

  ZombiesBasic& zombies;
  engine::Ref<engine::ParticleSystem> weaponExplode;
  engine::Ref<engine::Object> weaponL, weaponR;
  float hP;
};

}  // namespace game
