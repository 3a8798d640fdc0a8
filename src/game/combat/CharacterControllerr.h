#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/Light.h"
#include "engine/render/Trail.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/combat/Handling.h"
#include "game/core/EventCenter.h"
#include "game/data/records/DamageData.h"
#include "game/data/records/PlayerData.h"
#include "game/data/records/SkillData.h"
#include "game/hub/ModeType.h"

namespace game {

class HeroWeaponManager;

/// The player in a battle: the hands and their gun, the skills, and the fort. Turning its object aims.
///
/// Each concern below has a source file of its own, named after it.
class CharacterControllerr final : public engine::Component {
 public:
  /// What the hands are doing.
  enum class Status {
    idle,
    fire,
    walk,
    run,
    continuousFire,
    reload,
    zoom,
    exchange,
    toZoom,
    fromZoom,
    takein,
    grenade,
    fireComplete,
    Wait
  };

  /// Empty outside a battle.
  static engine::Ref<CharacterControllerr> Instance() { return instance; }

  void Fields(engine::FieldVisitor& field) override;

  // Shots

  /// One shot, if the interval has passed; with an empty magazine, a reload.
  void SingleFire();
  /// Automatic fire: call it every frame while the trigger is held.
  void FireFire();
  void DownHand() { IsFire = true; }
  void ComputeIsfire();
  /// Lets go of the trigger.
  void UpHand();

  // Hands

  /// With `need`, the player asked for it, and it waits for the hands to be at rest.
  void Reload(bool need);
  void Zoom();
  /// Takes up the gun with this id, in either mode.
  void SelectHeroGun(int id);
  /// Swaps the main and the secondary weapon.
  void Exchange();
  /// The rounds in this gun's magazine; 0 for one that has not been held in this battle.
  int ShowBullet(int id) const;
  /// Whether the hands are ready to fire (or, with `needCom`, at rest): from the hip for `i` 1, else zoomed.
  bool GetAniName(int i, bool needCom) const;
  bool GetAniByName(const std::string& name) const;

  // Skills. An `id` is a slot in the Mission mode, and a skill id in the Hero mode.

  void Invincible(int id);
  void BulletInfinite(int id);
  void FireDouble(int id);
  void MoneyDouble(int id);
  /// With `IsUse`, `id` is a skill id in either mode, and the strike has its full strength.
  void AirRaids(int id, bool IsUse);
  /// Throws the item of this SkillType, unless the hands are busy.
  void Grenade(int skillType);

  // Fort

  void FortBeHit(float damage);
  /// 0 heals it fully.
  void AddHp(float addnum);
  void Revive();
  float GetHpRatio() const { return playerdata.FortHp / MaxFortHp; }
  void reduceBehit() { reduceBeHitTime = kQuietSeconds; }
  void WaveReduce() { WaveReduceTime = kStallSeconds; }
  /// Hurts the player instead of the fort.
  void BeHit(float damage);

  // Kills

  void ReEnemyCount(int count) { TotalZombieCount += count; }
  /// Leaves a pick-up box for the Hero mode's stock.
  void DropItem(engine::Vec3 DropPos);

  // View

  void BoomShake(float seconds, float strength, float random);
  /// The shake of an explosion, or of one of a chain that are `seconds` apart.
  void BlastShake(float seconds = 0.5f) { BoomShake(seconds, 0.5f, 1); }
  void FlashEffect();

  // What the battle's screens read

  Status status = Status::idle;
  engine::Ref<engine::Animator> ani;
  engine::Ref<engine::Camera> FpsCamera;
  /// The intro is over.
  bool MoveComplete = false;
  bool IsFire = false;
  bool IsZoom = false;
  /// The gun in the hands, and the one that the player chose last.
  int MainWeaponId = 0;
  int RealMainWeaponId = 0;
  int nowbullet = 0;
  int totalBullet = 0;
  /// Of one ray, before the factor of the zone that it hits.
  float BodyDamage = 0;

  bool IAmInvincible = false;
  bool IAmBulletInfinite = false;
  bool IAmFireDouble = false;
  bool IAmMoneyDouble = false;

  /// The battle's own copy; `FortHp` is the fort's health now.
  PlayerData playerdata;
  float MaxFortHp = 0;
  /// The fort has fallen.
  bool Death = false;
  /// Seconds until the fort counts as left in peace.
  float reduceBeHitTime = 0;

  int TotalZombieCount = 0;
  int shotDieCout = 0;
  /// The kill camera has the view.
  bool isSlow = false;

 private:
  using Object = engine::Object;
  using ParticleSystem = engine::ParticleSystem;
  using Routine = engine::Routine;
  using Vec3 = engine::Vec3;
  template <class T>
  using Ref = engine::Ref<T>;

  static constexpr float kNormalView = 50;
  static constexpr float kZoomedView = 40;
  static constexpr float kZoomSeconds = 0.3f;
  static constexpr float kQuietSeconds = 15;
  static constexpr float kStallSeconds = 40;
  static constexpr int kPellets = 8;

  static constexpr engine::Color fireOriginColor = engine::Color::FromBytes(255, 181, 122);
  static constexpr engine::Color BuleColor = engine::Color::FromBytes(0, 56, 204);
  static constexpr engine::Color YellowTrail = engine::Color::FromBytes(255, 200, 0);
  static constexpr engine::Color BlueTrail = engine::Color::FromBytes(0, 60, 255);
  static constexpr engine::Color orangeColor = engine::Color::FromBytes(245, 147, 31);
  static constexpr engine::Color flameColor = engine::Color::FromBytes(180, 153, 105);

  // Life cycle

  void Created() override;
  void Started() override;
  void Frame() override;
  void PhysicsStep() override;
  void Destroyed() override;

  void FindParts();
  void PlayIntro();
  void ShowZombiesHP(const engine::RayHit& hit);
  static void HideZombiesHP();

  static inline Ref<CharacterControllerr> instance;
  ModeType Mode = ModeType::Mission;
  Subscriptions events;
  Ref<Object> MoveCamera;
  /// Rays start here, along its z axis.
  Ref<Object> FirePoint;
  /// Aims what is thrown.
  Ref<Object> TargetCamera;
  /// The parent of everything that flies or lies about.
  Ref<Object> BulletPool;
  engine::LayerMask layerMask;

  // Weapon

  /// Takes over the values of the model that was shown last.
  void GetGunInfo();
  void TakeGunParts();
  float DamagePerRay() const;
  void GetRandomVec();
  void TintGun(bool doubleFire);
  bool Holds(WeaponType type) const { return weaponType == type; }
  /// The Hero mode's saved rounds for the gun in the hands, the loaded ones included.
  int& HeroStock() const;
  /// The first gun is free in the Hero mode too.
  bool DrawsOnStock() const { return Mode == ModeType::Hero && !Holds(WeaponType::Pistol); }
  void ShowHeroRounds() const;

  std::vector<Ref<Object>> weaponList;
  Ref<Object> NowWeapon;
  WeaponType weaponType{};
  int SubWeaponId = 0;
  float ShotSpeed = 0;
  float reloadTime = 0;
  Handling handling;
  game::DamageData DamageData;
  engine::Curve x, y;
  std::array<Vec3, kPellets> ShotGunBulletVectors;
  std::vector<Ref<Object>> CloneObjPool;
  std::vector<Ref<ParticleSystem>> GunFirePool;
  std::vector<Ref<ParticleSystem>> CartridgePool;
  std::vector<Ref<Object>> NeedHideGunPool;
  Ref<ParticleSystem> Smoke_Particle, Smoke_particle2;
  Ref<engine::Light> gunLight;
  engine::Color lightOriginColor;
  /// The rounds left in each gun that was put away.
  std::map<int, int> GunBullet;

  // Shots

  enum class Aim { Straight, Spread, Pellets };

  void CanFire();
  void Discharge(Aim aim);
  void SpendRound();
  bool IsOutOfStock() const { return DrawsOnStock() && HeroStock() <= 0; }
  void ReloadOrFallBack();
  void FinishShot();
  void FlashMuzzle();
  Routine waitToCloseLight();
  Routine waitToChangeAni(float seconds, std::string name, bool value);
  void ShowSmokePar();
  void ResetSpread();

  void SetRayCast(Aim aim);
  void Infinity(Vec3 direction);
  void Strike(const engine::RayHit& hit);
  void SetHitInfo(const engine::RayHit& hit, const std::string& tag, float damage);
  Routine waitToSetDamage(engine::RayHit hit, std::string tag, float damage);
  float FireFactor() const { return IAmFireDouble ? 2 : 1; }
  float ChestDamage() const { return BodyDamage * DamageData.Chest; }

  /// Since the last shot.
  float waitTime = 3;
  /// The fire point of the next shot, and that of the current one.
  size_t nowPoint = 0;
  Ref<Object> clone;
  /// How far a burst has come along the spread curves, and how far off that has taken it.
  float time = 0;
  Vec3 mousepos;
  float xadd = 0;

  // Recoil

  void Turn(Vec3 degrees);
  void KickUp();
  void CameraShake();
  void CameraStopShake();
  Routine waitToRecoverTweenMove();
  void SetTargetMove(float moveIndex);

  /// The sign of the next roll.
  float index = 1;
  /// The part of the last kick that has been undone.
  float YRealMove = 0;
  bool FireMore = false;
  /// A kick has been given that the recovery has not yet undone in full.
  bool kickToUndo = false;
  /// The crosshair; its first four children are its arms.
  Ref<Object> TargetCanvas;
  std::array<Vec3, 4> TargetObjPos;
  std::array<engine::Tween, 4> TargetMoveTween;

  // Projectiles

  bool LaunchesGrenadeRound() const;
  void Launch(const std::optional<engine::RayHit>& hit);
  void PlaceAtMuzzle(Object& projectile, Vec3 degrees) const;
  void CloneBullet(const std::optional<engine::RayHit>& hit);
  Ref<Object> TakeTracer(const std::string& key);
  Routine waitToSetTrailTime(Ref<engine::Trail> trail, float length, float seconds);
  void ShowImpact(const engine::RayHit& hit);
  void CloneGameobject(const engine::RayHit& hit);
  void CloneFourStarPar(Vec3 Pos);
  void ArmWarhead(Object& warhead) const;
  void CloneRocket(Vec3 pos, bool haveTarget);
  Routine waitToCloseRokctFar(Ref<Object> rocket);
  void CloneLiuDan();
  Routine LiuDanDown(Ref<engine::Body> body);
  void FlameFire();
  Routine waitToCloseFlameCube();
  void CloseFlame();

  Ref<Object> Bullet, Rocket, LiuDan;
  Ref<ParticleSystem> EarthBulletHole, IronBulletHole, WoodenBulletHole;
  Ref<ParticleSystem> M4A1Par, M3S90Par, AK47Par, AWMPar;
  Ref<ParticleSystem> BoomParticle, FireParticle;
  Ref<ParticleSystem> FlamePar;
  Ref<engine::BoxCollider> FlameCube;
  Ref<engine::SoundSource> audioS;

  // Kill camera

  bool IsLastShotPossible() const;
  void SlowCameraMove(const Ref<Object>& tf, Vec3 pos);
  void ShowKillCamera(bool shown);
  Routine waitToSeeTarget(Ref<Object> tf);
  void LaunchLastBullet(const engine::RayHit& hit);
  void LandLastBullet(Object& tracer, const engine::RayHit& hit);
  Routine ResumeUnlessWon();

  Ref<engine::Camera> SlowCamera;
  Ref<Object> targetCanvasCamera;
  Ref<ParticleSystem> BulletTrailPar, ZombieBloodBoomPar;
  /// The last bullet is on its way; all damage waits for it.
  bool SlowPath = false;

  // Hands

  /// Waits for the hands to come to rest, zoomed or not.
  void Settle();
  void Occupy(Status task);
  Routine SetIdle();
  Routine SetZoom();
  void SetZoomDeepth(float targetNum, float seconds);
  void AutoReload();
  void SetReloading(bool reloading);
  float ReloadSeconds() const;
  Routine ReloadComplete();
  void Refill();
  /// Breaks off a reload.
  void DeadthComplete();
  bool IsAtRest() const;
  bool AreHandsFree() const;
  void PutAway();
  void SetZoomed(bool zoomed);
  Routine OutUseWeapon();
  Routine waitToChangeStatus_Exchange();
  void TakeOut(int id);

  engine::Tween ZoomDeepth;

  // Skills

  const SkillData& GetSkillInfo(int id, bool isUseSkill) const;
  int GetSkillLevel(int id) const;
  float SkillSeconds(int id) const;
  void SetSkill(SkillType skill, bool on);
  void BeginSkill(SkillType skill, int id);
  Routine waitSkillRecover(SkillType skill, float seconds);
  Routine waitSkillParStop(Ref<ParticleSystem> particle, float seconds);
  Routine waitToAirBoom(float damage);

  Ref<ParticleSystem> InvinParticle;
  Ref<engine::LensDistortionEffect> infiniteEffect;
  Ref<Object> Airraids, Boompoint;
  std::vector<Ref<Object>> BoomPoints;

  // Throws

  Routine waitToThrowGrenade(SkillType skillType);
  void CloneGrenadeToThrow(SkillType skillType);
  Routine ToDown(Ref<engine::Body> body);
  Ref<Object> ThrowItem(SkillType skillType) const;
  void AbandonThrow();
  void ShowHeldGun(bool shown) const;
  Vec3 ThrowDirection() const;
  /// A whole force on its way from one value to another, after this share of its time.
  static float FadingForce(float from, float to, float share);

  Ref<Object> GrenadeOrigin, SmokeBombOrigin, FireBombOrigin, FlashBombOrigin;
  /// The copy that is in the hand.
  Ref<Object> NewItem;
  Ref<ParticleSystem> ColdParticle, FireBombParticle;

  // Fort

  void SetUpFort();
  void Fall();
  void BeHitObjEffect(float bi, bool add);
  /// Upright by this many tenths of the fort's health; negative, over.
  void TiltPieces(float steps);
  Routine waittoFallDown(Ref<Object> piece, float degrees);
  Routine waitToSet();

  float MaxHp = 0;
  Ref<Object> fort;
  /// The fort's pieces, and their angles before they tilted.
  std::vector<Ref<Object>> BeHitObj;
  std::vector<Vec3> BeHitVector3;
  /// One more than the tenths of its health that the fort had lost at the last tilt.
  int BeHitTime = 1;
  bool CanAddEuler = true;
  /// Seconds until more enemies are sent, unless the fort is hit first.
  float WaveReduceTime = kStallSeconds;
  Ref<ParticleSystem> BeHitParticle, deathFire;
  /// Within the fort.
  Vec3 DeathFirePoint{-978, 177, 395};
  Ref<engine::GreyscaleEffect> deathEffect;
  engine::Tween deathEffectTwen;

  // View

  void BeFarHit();

  Ref<engine::Image> FarBeHitImage;
  engine::Tween tweenBoom, flassTween, farHitFade;

  // Kills

  void SetShotWared(int count, bool isHead, int money);
  void SendCharactorInfo();
  static std::vector<int> DroppableGuns();

  int shotAwared = 0;
  int headCount = 0;
  int AweredMoney = 0;
  Ref<Object> HeroWeaponPool;
  Ref<HeroWeaponManager> heroweaponManager;
  /// What a box may hold; listed at the first drop.
  std::vector<int> GetHaveWeaponList, GetHaveSkillList;
};

}  // namespace game
