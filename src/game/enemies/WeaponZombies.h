#pragma once

#include "game/enemies/Zombies.h"

namespace game {

/// Carries a weapon or a shield. While that is whole it moves with the weapon's clips and keeps its limbs.
class WeaponZombies final : public Zombies {
 public:
  void Fields(engine::FieldVisitor& field) override;

  using Zombies::Hit;
  void Hit(const std::string& HItLocation, float HitHp, engine::Vec3 trans, bool isAwared,
           float dir) override;
  void WeaponDamage(float damage) override;
  /// Unlike others, it also takes an effect of the kind that is running.
  void StopAniOrWaitMinusSpeed(GameEnum::AniSpeedType aniSpeedType, float SpeedTime) override;

  /// The holders of the weapon models.
  engine::Ref<engine::Object> weaponL, weaponR;

 private:
  void WeaponInfo() override;
  AnimatorType ClipFor(ZombieState state) const override;
  void StartAttack() override;
  void Hide(const std::string& tag, float hp, engine::Vec3 vector3, float dir) override;
  bool IsArmed() const;
};

}  // namespace game
