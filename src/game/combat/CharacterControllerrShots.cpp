/*
 * Carries a shot from the trigger to the damage. SingleFire serves a single pull and CanFire a
 * held trigger; both go through Discharge, which casts one or more rays, and end in FinishShot,
 * which reloads or changes the gun and shakes the view. For each ray Strike settles what was hit
 * before Launch sends the projectile, and that order matters because Strike may start the slow
 * motion that Launch looks for. Damage reaches the enemy later, in waitToSetDamage.
 */
#include "engine/core/Time.h"
#include "game/combat/CharacterControllerr.h"
#include "game/combat/Effects.h"
#include "game/combat/FireBottle.h"
#include "game/combat/Targets.h"
#include "game/core/Tag.h"
#include "game/hub/MediumManager.h"

namespace game {
namespace {

constexpr int kVibrateMilliseconds = 20;
constexpr float kYawPerSpread = -100;
constexpr float kDamageDelay = 0.06f;
constexpr float kLightSeconds = 0.02f, kRocketLightSeconds = 0.1f;

struct Zone {
  std::string_view tag;
  /// What the enemy is told; it flinches at a leg as at that side of its chest.
  const char* reported;
  // A pointer to the member, so the table stays constant while the factor is read from the current
  // DamageData at each hit.
  float DamageData::*factor;
};

constexpr Zone kZones[] = {
    {Tag::Head, Tag::Head, &DamageData::Head},    {Tag::left, Tag::left, &DamageData::Chest},
    {Tag::right, Tag::right, &DamageData::Chest}, {Tag::middle, Tag::middle, &DamageData::Abdomen},
    {Tag::ArmL, Tag::ArmL, &DamageData::Arm},     {Tag::ArmR, Tag::ArmR, &DamageData::Arm},
    {Tag::LegL, Tag::left, &DamageData::Leg},     {Tag::LegR, Tag::right, &DamageData::Leg},
    {Tag::Weapon, Tag::Weapon, &DamageData::Arm},
};

// Null for whatever is not part of an enemy, such as scenery, the sky or a fire bottle.
const Zone* ZoneTagged(std::string_view tag) {
  const Zone* zone =
      std::find_if(std::begin(kZones), std::end(kZones), [&](const Zone& z) { return z.tag == tag; });
  return zone == std::end(kZones) ? nullptr : zone;
}

/// After how long the firing movement is called off; 0 for the guns that keep it up until the release.
float FireClipSeconds(WeaponType type) {
  using enum WeaponType;
  // Asked first, so that a tube loader gets 0.3 even if its type is also named below.
  if (IsTubeLoader(type)) return 0.3f;
  return type == Pistol || type == Shotgun || type == Sniper || type == AWMPRO ? 0.2f : 0;
}

}  // namespace

void CharacterControllerr::SingleFire() {
  if (waitTime < ShotSpeed || Death) return;
  if (nowbullet <= 0) return ReloadOrFallBack();

  ResetSpread();
  IsFire = true;
  status = Status::fire;
  // FlamePar is empty until the first burst has looked it up.
  if (Holds(WeaponType::Flame) && FlamePar) FlamePar->Clear();
  Discharge(IsShotgun(weaponType) ? Aim::Pellets : Aim::Straight);
  if (Holds(WeaponType::Pistol) || Holds(WeaponType::Rifle)) ShowAndPlay(CartridgePool.at(0));
  KickUp();
  if (const float seconds = FireClipSeconds(weaponType); seconds > 0)
    Run(waitToChangeAni(seconds, "Fire", false));
  FinishShot();
}

void CharacterControllerr::FireFire() {
  using enum Status;
  if (status != idle && status != fire && status != continuousFire && status != zoom) return;
  IsFire = true;
  ComputeIsfire();
}

void CharacterControllerr::ComputeIsfire() {
  if (IsFire && waitTime >= ShotSpeed) CanFire();
}

void CharacterControllerr::CanFire() {
  if (isSlow || Death) return;
  if (nowbullet <= 0) return ReloadOrFallBack();

  ani->SetBool("FireFire", true);
  status = Status::continuousFire;
  Discharge(Aim::Spread);
  if (Holds(WeaponType::Rifle)) ShowAndPlay(CartridgePool.at(0));
  // The view follows the sideways step of this shot: an xadd of 0.01 turns it by -1 degree.
  Turn({0, xadd * kYawPerSpread, 0});
  if (FireMore) KickUp();
  // Ends the held fire before FinishShot falls back to the pistol, so that the trigger does not
  // carry over to it.
  if (nowbullet <= 0 && IsOutOfStock()) UpHand();
  FinishShot();
}

void CharacterControllerr::UpHand() {
  IsFire = false;
  ani->SetBool("Fire", false);
  ani->SetBool("FireFire", false);
  if (Holds(WeaponType::Flame)) CloseFlame();
  // Only a firing state is settled, so a reload or a zoom under way is left alone.
  if (status == Status::continuousFire || status == Status::fire) Settle();
}

void CharacterControllerr::Discharge(Aim aim) {
  // The animator counts this down, so that each shot has one kick and one report whenever the trigger is let
  // go.
  ani->SetInteger("Shot", 1);
  ani->SetBool("Fire", true);
  clone = CloneObjPool.at(nowPoint);
  if (!Holds(WeaponType::Flame)) FlashMuzzle();
  // Moves on only after the muzzle and its flash were picked with the same index. Two muzzles fire
  // as 0, 1, 0, 1.
  nowPoint = (nowPoint + 1) % CloneObjPool.size();
  // Must come before SpendRound, as the grenade round is recognised by the count that still
  // includes this shot.
  SetRayCast(aim);
  waitTime = 0;
  SpendRound();
}

void CharacterControllerr::FlashMuzzle() {
  ShowAndPlay(GunFirePool.at(nowPoint));
  Run(waitToCloseLight());
  Hub().Vibrate(kVibrateMilliseconds);
}

engine::Routine CharacterControllerr::waitToCloseLight() {
  // Held here so that the light switched off is the one switched on, even if gunLight changes
  // during the wait.
  const Ref<engine::Light> light = gunLight;
  light->SetEnabled(true);
  co_await engine::Seconds(Holds(WeaponType::RPG7) ? kRocketLightSeconds : kLightSeconds);
  light->SetEnabled(false);
}

engine::Routine CharacterControllerr::waitToChangeAni(float seconds, std::string name, bool value) {
  co_await engine::Seconds(seconds);
  ani->SetBool(name, value);
}

void CharacterControllerr::SpendRound() {
  if (IAmBulletInfinite) return EventCenter::Broadcast(EventTypeEnum::ShowNowBulletString, "∞");
  --nowbullet;
  if (DrawsOnStock()) --HeroStock();
  EventCenter::Broadcast(EventTypeEnum::ShowNowBullet, nowbullet);
}

void CharacterControllerr::FinishShot() {
  if (nowbullet <= 0) {
    if (!IsOutOfStock()) ShowSmokePar();
    ReloadOrFallBack();
  }
  CameraShake();
}

void CharacterControllerr::ReloadOrFallBack() {
  if (!IsOutOfStock()) return Reload(false);
  // Already on its way out: asking again would put the change off for as long as the trigger is held.
  if (RealMainWeaponId != MainWeaponId) return;
  EventCenter::Broadcast(EventTypeEnum::ShowHeroNoBullet);
  SelectHeroGun(static_cast<int>(WeaponType::Pistol));
}

void CharacterControllerr::ShowSmokePar() {
  ShowAndPlay(Smoke_Particle);
  ShowAndPlay(Smoke_particle2);
}

void CharacterControllerr::ResetSpread() {
  time = 0;
  mousepos = {};
}

void CharacterControllerr::SetRayCast(Aim aim) {
  const Vec3 forward = FirePoint->Forward();
  switch (aim) {
    case Aim::Straight: return Infinity(forward);
    case Aim::Spread:
      // Time advances by one fixed step per shot, not by the clock, so the nth shot of a burst
      // reads the same point of the curves at any rate of fire. The sideways offset adds up from
      // shot to shot, while the height is taken straight from its curve.
      time += engine::Time::kPhysicsStep;
      xadd = x.At(time) * handling.xcode;
      mousepos.x += xadd;
      mousepos.y = y.At(time) * handling.ycode;
      return Infinity(forward + mousepos);
    case Aim::Pellets:
      // Each pellet is a ray with its own damage and tracer, yet the whole shot costs one round.
      for (const Vec3& offset : ShotGunBulletVectors) Infinity(forward + offset);
  }
}

void CharacterControllerr::Infinity(Vec3 direction) {
  const auto hit = engine::Physics::Cast({FirePoint->Position(), direction}, layerMask);
  if (hit) Strike(*hit);
  Launch(hit);
}

void CharacterControllerr::Strike(const engine::RayHit& hit) {
  Object& target = hit.collider->Owner();
  if (const Zone* zone = ZoneTagged(target.Tag())) {
    // With a BodyDamage of 40 and a Leg factor of 0.5, a shot in the left leg is passed on as 20
    // on the left side.
    SetHitInfo(hit, zone->reported, BodyDamage * DamageData.*zone->factor);
  } else if (target.Tag() == Tag::FireBottle) {
    target.GetOrAdd<FireBottle>()->BeHit(BodyDamage, BoomParticle, FireParticle);
  }
}

void CharacterControllerr::SetHitInfo(const engine::RayHit& hit, const std::string& tag, float damage) {
  // The explosion and the flame deal their own damage.
  if (Holds(WeaponType::RPG7) || Holds(WeaponType::Flame)) return;
  damage *= FireFactor();
  if (const Ref<ZombiesBasic> zombie = EnemyBehind(hit.collider); zombie && IsLastShotPossible()) {
    // This enemy is already beaten and has no second life left, so it must not start another
    // finish.
    if (zombie->m_Hp <= 0 && zombie->ResurgenceHp <= 0) return;
    // Sets SlowPath before the damage routine below checks it. The test uses the damage with
    // FireFactor included, the same amount that Hit gets later.
    if (zombie->GetIsDie(damage)) SlowCameraMove(hit.collider->Owner(), hit.point);
  }
  Run(waitToSetDamage(hit, tag, damage));
}

// The arguments are copies because the routine outlives its caller. The enemy is looked up again
// after the wait, as it may be gone by then.
engine::Routine CharacterControllerr::waitToSetDamage(engine::RayHit hit, std::string tag, float damage) {
  if (SlowPath) {
    co_await engine::Until([this] { return !SlowPath; });
  } else {
    co_await engine::Seconds(kDamageDelay);
  }
  if (const Ref<ZombiesBasic> zombie = EnemyBehind(hit.collider))
    zombie->Hit(tag, damage, hit.point, IAmMoneyDouble, 0);
}

void CharacterControllerr::ShowImpact(const engine::RayHit& hit) {
  // The tracer arrives later than the ray, and the collider may have disappeared in between.
  if (!hit.collider) return;
  const std::string& tag = hit.collider->Owner().Tag();
  // A carried weapon counts as a zone for damage but is marked like scenery.
  if (tag == Tag::Sky || (ZoneTagged(tag) && tag != Tag::Weapon)) {
    CloneFourStarPar(hit.point);
  } else {
    CloneGameobject(hit);
  }
}

}  // namespace game
