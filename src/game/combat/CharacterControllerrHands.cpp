/*
 * Moves the hands between rest, zoom, reload and a change of gun. A reload or change claims the
 * hands through Occupy, sets the animator's parameters and leaves the rest to a timed routine.
 * That routine ends in Settle, which waits for the animator to reach its resting state before
 * status says idle or zoom. The routines run under names, so that a new request can replace or
 * stop an earlier one.
 */
#include "engine/tween/Tweens.h"
#include "game/combat/CharacterControllerr.h"
#include "game/data/SaveData.h"

namespace game {
namespace {

constexpr float kPutAwaySeconds = 0.2f;
constexpr char kSettle[] = "Settle";
constexpr char kReloadComplete[] = "ReloadComplete";
constexpr char kChangeGun[] = "ChangeGun";

}  // namespace

bool CharacterControllerr::GetAniName(int i, bool needCom) const {
  const bool hip = i == 1;
  // A gun that spins up is ready only once its firing animation runs; the others are ready at
  // rest. For the M134 from the hip, either "fire" or "fire 0" will do.
  if (needCom || !SpinsUp(weaponType)) return GetAniByName(hip ? "Idle" : "ZoomIdle");
  return GetAniByName(hip ? "fire" : "ZoomSingleFire") ||
         (Holds(WeaponType::M134) && GetAniByName(hip ? "fire 0" : "ZoomAutomaticFireLoop"));
}

bool CharacterControllerr::GetAniByName(const std::string& name) const { return ani->IsIn(name); }

bool CharacterControllerr::IsAtRest() const { return GetAniName(0, true) || GetAniName(1, true); }

bool CharacterControllerr::AreHandsFree() const {
  // A reload counts as free because Occupy can break it off; a zoom in transition does not.
  return status == Status::idle || status == Status::zoom || status == Status::reload;
}

void CharacterControllerr::Settle() { Restart(kSettle, IsZoom ? SetZoom() : SetIdle()); }

void CharacterControllerr::Occupy(Status task) {
  if (status == Status::reload) DeadthComplete();
  // Or the wait for an earlier movement's end would declare the hands idle in the middle of this one.
  StopRoutine(kSettle);
  status = task;
  IsZoom = false;
}

engine::Routine CharacterControllerr::SetIdle() {
  SetZoomDeepth(kNormalView, kZoomSeconds);
  co_await engine::Until([this] { return GetAniName(1, true); });
  status = Status::idle;
  engine::Show(TargetCanvas);
}

// Zoom

engine::Routine CharacterControllerr::SetZoom() {
  SetZoomDeepth(kZoomedView, kZoomSeconds);
  co_await engine::Until([this] { return GetAniName(0, true); });
  status = Status::zoom;
}

void CharacterControllerr::SetZoomDeepth(float targetNum, float seconds) {
  ZoomDeepth.Kill();
  // Starts from the current view, so a zoom reversed halfway turns back without a jump.
  ZoomDeepth = tween::Value(this, FpsCamera->fieldOfView, targetNum, seconds, [this](float view) {
                 FpsCamera->fieldOfView = view;
               }).Linear();
}

void CharacterControllerr::Zoom() {
  if (Death || (SpinsUp(weaponType) && !IsAtRest())) return;
  // The transitional states are accepted too, so a second press during the movement reverses it.
  if (status == Status::idle || status == Status::fromZoom) {
    SetZoomed(true);
  } else if (status == Status::zoom || status == Status::toZoom) {
    SetZoomed(false);
  }
}

void CharacterControllerr::SetZoomed(bool zoomed) {
  IsZoom = zoomed;
  status = zoomed ? Status::toZoom : Status::fromZoom;
  ani->SetBool("Zoom", zoomed);
  if (zoomed) engine::Hide(TargetCanvas);
  Settle();
}

// Reloading

void CharacterControllerr::Reload(bool need) {
  if (Death) return;
  if (!need || IsAtRest()) AutoReload();
  ResetSpread();
}

void CharacterControllerr::AutoReload() {
  // A repeated request must not start the wait again.
  if (status == Status::reload) return;
  Occupy(Status::reload);
  IsFire = false;
  CameraStopShake();
  SetReloading(true);
  if (Holds(WeaponType::Flame)) CloseFlame();
  Restart(kReloadComplete, ReloadComplete());
}

void CharacterControllerr::SetReloading(bool reloading) {
  if (IsTubeLoader(weaponType)) ani->SetBool("Reload1", reloading);
  if (IsShotgun(weaponType)) {
    // The animator gets the number of missing rounds, so this has to run before Refill changes
    // nowbullet.
    ani->SetInteger("Reload", reloading ? totalBullet - nowbullet : 0);
  } else {
    ani->SetBool("Reload", reloading);
  }
}

float CharacterControllerr::ReloadSeconds() const {
  if (!IsShotgun(weaponType)) return reloadTime;
  const float opening = Holds(WeaponType::Shotgun) ? 0 : Holds(WeaponType::M870) ? 0.4f : 1.15f;
  // Shotguns load round by round: an M870 with 5 of 8 rounds and a reloadTime of 0.5 takes 0.5 * 3
  // + 0.4 = 1.9 seconds.
  return reloadTime * static_cast<float>(totalBullet - nowbullet) + opening;
}

engine::Routine CharacterControllerr::ReloadComplete() {
  co_await engine::Seconds(ReloadSeconds());
  for (const char* parameter : {"FireFire", "Fire", "Zoom"}) ani->SetBool(parameter, false);
  engine::Show(TargetCanvas);
  SetReloading(false);
  Refill();
  Settle();
  if (Holds(WeaponType::M134) && ani->GetBool("Wait")) {
    status = Status::Wait;
    EventCenter::Broadcast(EventTypeEnum::M134SetWait);
  }
}

void CharacterControllerr::Refill() {
  nowbullet = totalBullet;
  if (IAmBulletInfinite) return;
  if (!DrawsOnStock()) return EventCenter::Broadcast(EventTypeEnum::ShowNowBullet, nowbullet);
  // The stock includes the loaded rounds, so it caps the magazine and nothing is deducted: with 30
  // places, a stock of 12 loads 12, and one of 50 loads 30.
  nowbullet = std::min(nowbullet, HeroStock());
  ShowHeroRounds();
}

void CharacterControllerr::DeadthComplete() {
  // Refill comes only at the routine's end, so a reload that is broken off adds no rounds, not
  // even to a shotgun.
  StopRoutine(kReloadComplete);
  SetReloading(false);
}

// Changing guns

void CharacterControllerr::SelectHeroGun(int id) {
  if (Mode == ModeType::Hero) Save().HeroNowEquipGunID = id;
  RealMainWeaponId = id;
  if (Save().HasGun(id)) Save().mainWeaponID = id;
  GunBullet[MainWeaponId] = nowbullet;
  // Busy hands skip the put-away movement, but the gun still changes after the same delay.
  if (AreHandsFree()) PutAway();
  Restart(kChangeGun, OutUseWeapon());
}

void CharacterControllerr::Exchange() {
  // A SubWeaponId of 0 means that there is no second gun to change to.
  if (Death || !AreHandsFree() || SubWeaponId == 0) return;
  PutAway();
  Restart(kChangeGun, waitToChangeStatus_Exchange());
}

int CharacterControllerr::ShowBullet(int id) const {
  if (id == Save().mainWeaponID && id == RealMainWeaponId) return nowbullet;
  return GunBullet.contains(id) ? GunBullet.at(id) : 0;
}

void CharacterControllerr::PutAway() {
  // Ends a running reload, which could otherwise complete after the change and fill the next gun.
  Occupy(Status::exchange);
  ani->SetBool("Exchange", true);
  engine::Show(TargetCanvas);
  SetZoomDeepth(kNormalView, kPutAwaySeconds);
}

engine::Routine CharacterControllerr::OutUseWeapon() {
  co_await engine::Seconds(kPutAwaySeconds);
  TakeOut(RealMainWeaponId);
}

engine::Routine CharacterControllerr::waitToChangeStatus_Exchange() {
  co_await engine::Seconds(kPutAwaySeconds);
  // RealMainWeaponId stays put, so repeated calls alternate: with 3 chosen and 1 as secondary, 3
  // gives way to 1, and 1 to 3.
  TakeOut(MainWeaponId == RealMainWeaponId ? SubWeaponId : RealMainWeaponId);
}

void CharacterControllerr::TakeOut(int id) {
  // A change that did not wait for the hands may find them in the middle of anything.
  Occupy(Status::takein);
  AbandonThrow();
  if (Holds(WeaponType::Flame)) CloseFlame();
  TintGun(false);
  // Stored under the old id, before MainWeaponId changes; this also catches rounds spent since
  // SelectHeroGun stored the count.
  GunBullet[MainWeaponId] = nowbullet;

  engine::Hide(NowWeapon);
  MainWeaponId = id;
  engine::Show(weaponList.at(id - 1));
  // Needs the new model to be shown already, as it reads the values from there.
  GetGunInfo();
  // Occupy has cleared IsZoom, so this waits for the hip position and the new gun comes up
  // unzoomed.
  Settle();
}

}  // namespace game
