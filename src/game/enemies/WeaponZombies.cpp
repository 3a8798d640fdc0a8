/*
 * Puts a weapon between an enemy and part of its damage. While the weapon is whole, shots on its
 * tag drain it and Hide passes no wounds on; once it is broken or absent, shots, wounds and clips
 * go by the rules of Zombies.
 */
#include "game/enemies/WeaponZombies.h"

#include "engine/scene/FieldVisitor.h"
#include "game/core/Tag.h"
#include "game/enemies/Weapon.h"
#include "game/enemies/animation/AniBank.h"
#include "game/enemies/animation/FsmCom.h"

namespace game {

void WeaponZombies::Fields(engine::FieldVisitor& field) {
  Zombies::Fields(field);
  VISIT_FIELDS(field, weaponL, weaponR);
}

void WeaponZombies::WeaponInfo() {
  if (heroesData.WeaponID != 0) weapon = std::make_unique<Weapon>(weaponL, weaponR, *this);
}

bool WeaponZombies::IsArmed() const { return weapon && weapon->IsWhole(); }

void WeaponZombies::Hit(const std::string& HItLocation, float HitHp, engine::Vec3 trans, bool isAwared,
                        float dir) {
  // A shot on another zone hurts the owner even while the weapon is whole.
  if (HItLocation != Tag::Weapon || !IsArmed()) return Zombies::Hit(HItLocation, HitHp, trans, isAwared, dir);
  if (isBorn && !IsDoomed()) WeaponDamage(HitHp);
}

void WeaponZombies::WeaponDamage(float damage) {
  if (weapon) weapon->SufferDamage(damage);
}

void WeaponZombies::Hide(const std::string& tag, float hp, engine::Vec3 vector3, float dir) {
  if (!IsArmed()) Zombies::Hide(tag, hp, vector3, dir);
}

void WeaponZombies::StopAniOrWaitMinusSpeed(GameEnum::AniSpeedType aniSpeedType, float SpeedTime) {
  Hinder(aniSpeedType, SpeedTime);
}

AnimatorType WeaponZombies::ClipFor(ZombieState state) const {
  if (!IsArmed()) return Zombies::ClipFor(state);
  if (state == ZombieState::Idel) return AniBank::weaponIdel;
  // States other than Idel and Walk get the running clip.
  return state == ZombieState::Walk ? AniBank::weaponWalk : AniBank::weaponRun;
}

void WeaponZombies::StartAttack() {
  // Crawling is tested first, so a crawler uses the crawl attack even with a whole weapon.
  FsmCom->CutAniPlay(IsCrawling() ? AniBank::CrawlAttack
                     : IsArmed()  ? AniBank::weaponAttack
                                  : AniBank::Attack);
  HoldPosition();
}

}  // namespace game
