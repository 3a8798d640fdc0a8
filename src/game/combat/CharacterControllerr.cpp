/*
 * Sets up the player for a battle and checks the aim in each frame. Created reads the mode on
 * which Started bases its choice of gun. Started finds the parts, shows the gun, takes over its
 * values and sets up the fort, and only then listens for events and plays the intro. The intro's
 * end sets MoveComplete, without which PhysicsStep does nothing.
 */
#include "game/combat/CharacterControllerr.h"
#include "engine/core/Time.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "game/combat/HeroWeaponManager.h"
#include "game/combat/Targets.h"
#include "game/core/Constant.h"
#include "game/enemies/ReadWave.h"
#include "game/hub/MediumManager.h"

namespace game {
namespace {

constexpr float kIntroSeconds = 3;
constexpr float kEyeHeight = 0.255f;

}  // namespace

void CharacterControllerr::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, MoveCamera, FirePoint, TargetCamera, TargetCanvas, targetCanvasCamera, SlowCamera,
               BulletPool, Bullet, Rocket, LiuDan, EarthBulletHole, IronBulletHole, WoodenBulletHole, M4A1Par,
               M3S90Par, AK47Par, AWMPar, BulletTrailPar, ZombieBloodBoomPar, BoomParticle, FireParticle,
               ColdParticle, FireBombParticle, InvinParticle, Airraids, Boompoint, BeHitParticle,
               DeathFirePoint, FarBeHitImage, HeroWeaponPool);
}

void CharacterControllerr::Created() {
  instance = this;
  Mode = Hub().now_Mode;
  if (Mode == ModeType::Hero) {
    engine::Show(HeroWeaponPool);
    heroweaponManager = HeroWeaponPool->Get<HeroWeaponManager>();
  }
  Hub().IsSlowCamera = false;
  // The last battle may have ended while the skill ran.
  Hub().IsDoubleMoney = false;
}

void CharacterControllerr::Started() {
  FindParts();
  // Both ids start out equal, so the first Exchange goes to the secondary weapon.
  RealMainWeaponId = MainWeaponId = Mode == ModeType::Hero ? Save().HeroNowEquipGunID : Save().mainWeaponID;
  SubWeaponId = Save().subWeaponID;
  // Gun ids count from 1 and follow the order of the camera's children: id 3 is weaponList[2].
  engine::Show(weaponList.at(MainWeaponId - 1));
  GetGunInfo();
  if (ReadWave::_readWave) TotalZombieCount = ReadWave::_readWave->GetEenemyCount();
  SetUpFort();

  events.Listen(EventTypeEnum::FortBeHit, {this, &CharacterControllerr::FortBeHit});
  events.Listen(EventTypeEnum::PlayerAddHp, {this, &CharacterControllerr::AddHp});
  events.Listen(EventTypeEnum::ShotAwared, {this, &CharacterControllerr::SetShotWared});
  events.Listen(EventTypeEnum::BeFarHitImage, {this, &CharacterControllerr::BeFarHit});
  events.Listen(EventTypeEnum::SendCharactorInfo, {this, &CharacterControllerr::SendCharactorInfo});
  PlayIntro();
}

void CharacterControllerr::FindParts() {
  FpsCamera = Owner().Get<engine::Camera>("FPCamera");
  deathEffect = FpsCamera->Owner().Get<engine::GreyscaleEffect>();
  infiniteEffect = FpsCamera->Owner().Get<engine::LensDistortionEffect>();
  weaponList = FpsCamera->Owner().Children();
  // Rays pass through the layer "Enemy", so a collider that leads to a zombie has to lie on
  // another one.
  layerMask = engine::LayerMask::Except(engine::LayerNamed("Enemy"));
  for (int arm = 0; arm < std::ssize(TargetObjPos); ++arm)
    TargetObjPos[arm] = TargetCanvas->Child(arm)->LocalPosition();
  BoomPoints = Boompoint->Children();

  // The items to throw are looked up in the first gun's hand, whichever gun is equipped.
  const Ref<Object> hand = weaponList.at(0)->Find(Constant::RightHand);
  GrenadeOrigin = hand->Find("Grenade");
  SmokeBombOrigin = hand->Find("冷气弹");
  FlashBombOrigin = hand->Find("闪光弹");
  FireBombOrigin = hand->Find("燃烧弹");
}

void CharacterControllerr::PlayIntro() {
  engine::Hide(TargetCamera);
  tween::LocalMoveY(MoveCamera, kEyeHeight, kIntroSeconds).Easing(engine::Ease::OutCirc);
  // Both tweens last equally long, so the end of the rotation alone can hand the view over to
  // FpsCamera.
  tween::LocalRotate(MoveCamera, {}, kIntroSeconds).Easing(engine::Ease::OutCirc).OnComplete([this] {
    engine::Hide(MoveCamera);
    FpsCamera->SetEnabled(true);
    MoveComplete = true;
    engine::Show(TargetCamera);
  });
}

void CharacterControllerr::Frame() {
  if (Death) return;
  if (const auto hit = engine::Physics::Cast({FirePoint->Position(), FirePoint->Forward()}, layerMask))
    ShowZombiesHP(*hit);
  // Counting stops once the interval is reached: with a ShotSpeed of 0.1 and frames of 0.03 s,
  // waitTime goes from 0 to 0.12 and stays there.
  if (waitTime < ShotSpeed) waitTime += engine::Time::Delta();
}

void CharacterControllerr::ShowZombiesHP(const engine::RayHit& hit) {
  if (const Ref<ZombiesBasic> zombie = EnemyBehind(hit.collider)) {
    zombie->ShowHp(hit.distance, true);
  } else {
    HideZombiesHP();
  }
}

void CharacterControllerr::HideZombiesHP() {
  // The empty reference stands for no zombie under the crosshair; Fall sends it too, since Frame
  // stops at Death.
  EventCenter::Broadcast(EventTypeEnum::ShowZombiesHp, Ref<ZombiesBasic>(), Vec3(), 0.f);
}

// The time scale belongs to the engine, not to this object, so a slowed one would otherwise
// outlast the battle.
void CharacterControllerr::Destroyed() { engine::Time::SetScale(1); }

}  // namespace game
