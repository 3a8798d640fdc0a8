/*
 * Takes over the gun that `Gun` describes: copies its figures and parts, works out the damage,
 * announces the ammunition and poses the model. `GetGunInfo` drives the rest, and its order
 * matters, since `weaponType`, `ShotSpeed` and `reloadTime` feed the helpers called after them.
 * `Gun` must already hold the new model's data, and `MainWeaponId`, counted from 1, must name the
 * same gun.
 */
#include "engine/core/Random.h"
#include "game/combat/CharacterControllerr.h"
#include "game/combat/Gun.h"
#include "game/data/SaveData.h"

namespace game {
namespace {

constexpr int kDamagePerLevel = 5;
constexpr float kDamagePerStrengthening = 0.05f;
constexpr float kPelletShare = 0.25f;

/// How far a pellet may stray, sideways and upwards, for each unit that it flies.
engine::Vec2 PelletRange(WeaponType type) {
  if (type == WeaponType::Shotgun) return {0.03f, 0.03f};
  if (type == WeaponType::M870) return {0.025f, 0.025f};
  return {0.025f, 0.035f};
}

}  // namespace

void CharacterControllerr::GetGunInfo() {
  const Gun& NowGun = Gun::Instance();
  weaponType = NowGun.weaponType;
  ShotSpeed = NowGun.ShotSpeed;
  reloadTime = NowGun.ReloadTime;
  x = NowGun.x;
  y = NowGun.y;
  ResetSpread();
  TakeGunParts();

  BodyDamage = DamagePerRay();
  DamageData = *DamageDataManager::GetDamageInfo(weaponType);
  if (IsShotgun(weaponType)) GetRandomVec();

  totalBullet = NowGun.gunData->MagazineAt(NowGun.GunLevel, Save().playerProp.Bullet);
  // Asking `contains` first keeps a gun without a remembered count from being entered with 0
  // rounds; it starts full.
  nowbullet = GunBullet.contains(MainWeaponId) ? GunBullet[MainWeaponId] : totalBullet;
  if (Mode == ModeType::Hero) {
    ShowHeroRounds();
  } else {
    EventCenter::Broadcast(EventTypeEnum::ShowNowBullet, nowbullet);
  }
  EventCenter::Broadcast(EventTypeEnum::ShowTotalBullet, totalBullet);

  handling = Handling::Of(weaponType);
  NowWeapon = weaponList.at(MainWeaponId - 1);
  NowWeapon->SetLocalPosition(handling.localPos);
  NowWeapon->SetLocalEuler(handling.localEuler);
}

void CharacterControllerr::TakeGunParts() {
  const Gun& NowGun = Gun::Instance();
  ani = NowGun.Ani;
  nowPoint = 0;
  CloneObjPool = NowGun.ClonePosPool;
  GunFirePool = NowGun.GunFirePool;
  CartridgePool = NowGun.CartRidgePool;
  // `Gun` can still hold the parts of an earlier model, because `GunProp` sends none for a design
  // that lists none. The default rig therefore takes an empty list.
  NeedHideGunPool = HasDefaultRig(weaponType) ? Gun::Objects() : NowGun.NeedHideGunPool;
  Smoke_Particle = NowGun.Smoke_Particle;
  Smoke_particle2 = NowGun.Smoke_Particle2;
  gunLight = NowGun.MyLight;
  lightOriginColor = gunLight->color;
  TintGun(IAmFireDouble);
}

// Spreads the damage per second over a whole cycle of emptying and reloading. With 30 rounds at
// 0.1 s, a 2 s reload and 30 damage per second, a round does (2 + 3) * 30 / 30 = 5. Two
// strengthenings make it 5.5, and a shotgun's ray gets a quarter.
float CharacterControllerr::DamagePerRay() const {
  const Gun& NowGun = Gun::Instance();
  const auto rounds = static_cast<float>(NowGun.gunData->RoundsAt(NowGun.GunLevel));
  const auto perSecond = static_cast<float>(kDamagePerLevel * NowGun.GunLevel + NowGun.SecondHurt);
  const auto strengthened = static_cast<float>(Save().AddWeaponPowerLevel.at(MainWeaponId - 1));
  const float damage = (reloadTime + ShotSpeed * rounds) * perSecond / rounds *
                       (1 + Save().playerProp.DpsPower) * (1 + kDamagePerStrengthening * strengthened);
  return IsShotgun(weaponType) ? damage * kPelletShare : damage;
}

void CharacterControllerr::GetRandomVec() {
  const engine::Vec2 range = PelletRange(weaponType);
  for (Vec3& offset : ShotGunBulletVectors)
    offset = {engine::Random::Range(-range.x, range.x), engine::Random::Range(-range.y, range.y), 0};
}

void CharacterControllerr::TintGun(bool doubleFire) {
  const engine::Color light = doubleFire ? BuleColor : lightOriginColor;
  // The light stands for the whole gun: if it already has the colour, the flashes are left as they
  // are.
  if (std::exchange(gunLight->color, light) == light) return;
  for (const Ref<ParticleSystem>& flash : GunFirePool) {
    if (flash) flash->startColor = doubleFire ? BuleColor : fireOriginColor;
  }
}

// The stock includes the rounds in the magazine: with 120 in stock and 30 loaded, the display gets
// 30 and 90. The reference leads into the save, so writing through it changes the save.
int& CharacterControllerr::HeroStock() const { return Save().HeroGuns.at(MainWeaponId - 1).Bullet; }

void CharacterControllerr::ShowHeroRounds() const {
  EventCenter::Broadcast(EventTypeEnum::FreshHeroInfoBullet, nowbullet, HeroStock() - nowbullet,
                         MainWeaponId);
}

}  // namespace game
