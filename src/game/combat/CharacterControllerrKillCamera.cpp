/*
 * Stages the slow-motion finish, from the shot that should kill the last enemy until it is known
 * whether it did. SlowCameraMove comes first, out of the hit test, and sets SlowPath; Launch then
 * sees that flag and calls LaunchLastBullet, whose tween ends in LandLastBullet. Damage is held
 * back until SlowPath clears, so the win set at launch is provisional, and ResumeUnlessWon takes
 * it back if the count of dead falls short.
 */
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/battle_ui/DamaHpManager.h"
#include "game/combat/CharacterControllerr.h"
#include "game/combat/Effects.h"
#include "game/core/AudioMananger.h"
#include "game/hub/MediumManager.h"

namespace game {
namespace {

constexpr float kFlightSeconds = 2;
constexpr float kFirstTimeScale = 0.5f, kSlowestTimeScale = 0.1f;
constexpr int kFramesBeforeSlowest = 15;
/// The camera starts here, so that the bullet flies before it for most of the way.
const engine::Vec3 kBehindTheShot{16, -8, -55};
/// It ends this far beyond and above the hit, and up to this far to its side.
const engine::Vec3 kBeyondTheHit{0, 30, 90};
constexpr float kMostAside = 30;
constexpr float kTrailSeconds = 0.2f;
constexpr float kTrailScale = 0.3f;
constexpr float kBloodScale = 2;
/// Enough for a kill to be reported.
constexpr float kVerdictSeconds = 0.5f;

}  // namespace

bool CharacterControllerr::IsLastShotPossible() const {
  // Only a single bullet can be followed, and only its arrival ends the slow motion.
  return TotalZombieCount - shotDieCout == 1 && !IsShotgun(weaponType) && !LaunchesGrenadeRound() && !isSlow;
}

void CharacterControllerr::SlowCameraMove(const Ref<Object>& tf, Vec3 pos) {
  SlowPath = true;
  ShowKillCamera(true);
  PlaySound(DBMusic::LastShot);
  engine::Time::SetScale(kFirstTimeScale);

  SlowCamera->Owner().SetParent(BulletPool);
  SlowCamera->Owner().SetPosition(FirePoint->ToWorld(kBehindTheShot));
  Run("waitToSeeTarget", waitToSeeTarget(tf));
  const Vec3 aside = engine::kRight * engine::Random::Range(-kMostAside, kMostAside);
  // The start offset is in FirePoint's space, while this one is added in world axes. Unscaled time
  // keeps the move at two seconds however slow the battle runs.
  tween::Move(SlowCamera, pos + kBeyondTheHit - aside, kFlightSeconds).Delay(0.02f).Linear().Unscaled();
}

void CharacterControllerr::ShowKillCamera(bool shown) {
  Hub().IsSlowCamera = shown;
  engine::Show(SlowCamera, shown);
  // When the kill camera goes, the crosshair returns only if the player is not zoomed in.
  engine::Show(TargetCanvas, !shown && !IsZoom);
  engine::Show(targetCanvasCamera, !shown);
  EventCenter::Broadcast(EventTypeEnum::CloseButtonPanel, !shown);
}

engine::Routine CharacterControllerr::waitToSeeTarget(Ref<Object> tf) {
  for (int frame = 0; tf; ++frame) {
    SlowCamera->Owner().LookAt(tf->Position());
    // Counted in frames, so the time scale does not affect when the second slowdown comes.
    if (frame == kFramesBeforeSlowest) engine::Time::SetScale(kSlowestTimeScale);
    co_await engine::NextFrame();
  }
}

void CharacterControllerr::LaunchLastBullet(const engine::RayHit& hit) {
  DamaHpManager::_instance->CloseAllShow();
  Hub().IAmWinner = true;
  EventCenter::Broadcast(EventTypeEnum::HelpCanvas);
  UpHand();
  isSlow = true;

  const Ref<Object> tracer = TakeTracer("bullet");
  Run("lastTrail", waitToSetTrailTime(tracer->Get<engine::Trail>(), kTrailSeconds, kFlightSeconds));
  Object& wake = BulletTrailPar->Owner();
  wake.SetParent(tracer);
  wake.SetLocalScale(kTrailScale);
  PlayAt(BulletTrailPar, tracer->Position());
  tween::Move(tracer, hit.point, kFlightSeconds).Unscaled().OnComplete([this, tracer, hit] {
    LandLastBullet(*tracer, hit);
  });
}

void CharacterControllerr::LandLastBullet(Object& tracer, const engine::RayHit& hit) {
  ShowImpact(hit);
  StopRoutine("waitToSeeTarget");
  StopRoutine("lastTrail");
  // The wake has hung on the tracer until now. It must leave before the tracer is deactivated, or
  // it would be switched off with it.
  BulletTrailPar->Owner().SetParent(BulletPool);
  BulletTrailPar->Stop();
  ZombieBloodBoomPar->Owner().SetLocalScale(kBloodScale);
  PlayAt(ZombieBloodBoomPar, tracer.Position());
  engine::Time::SetScale(1);
  PlaySound(DBMusic::LastShot);
  tracer.SetActive(false);
  // Releases the damage held in waitToSetDamage. isSlow stays set until the verdict.
  SlowPath = false;
  Run(ResumeUnlessWon());
}

engine::Routine CharacterControllerr::ResumeUnlessWon() {
  co_await engine::Seconds(kVerdictSeconds);
  // With 10 enemies the shot was fired at 9 dead. A kill makes it 10 and the kill camera stays; a
  // survivor leaves 9, and play resumes.
  if (shotDieCout >= TotalZombieCount) co_return;
  isSlow = false;
  Hub().IAmWinner = false;
  ShowKillCamera(false);
  DamaHpManager::_instance->RevealCanvas();
  // A fall was passed over while the battle looked won.
  if (Death) EventCenter::Broadcast(EventTypeEnum::ShowFortHp, GetHpRatio());
}

}  // namespace game
