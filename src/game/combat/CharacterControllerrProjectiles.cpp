/*
 * Turns each cast ray into something visible: a tracer, a rocket, a grenade round or a burst of
 * flame. Launch chooses among them by weapon and battle state, and the projectile starts at the
 * muzzle that Discharge has just stored in clone. A tracer only shows the shot and its mark, since
 * bullet damage is dealt elsewhere on its own delay. Rockets, rounds and flames are handed their
 * damage here.
 */
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/tween/Tweens.h"
#include "game/combat/CharacterControllerr.h"
#include "game/combat/Effects.h"
#include "game/combat/FlameCollision.h"
#include "game/combat/Grenade.h"
#include "game/combat/RocketBomb.h"
#include "game/core/AudioMananger.h"
#include "game/core/ObjectPool.h"
#include "game/core/Tag.h"
#include "game/data/SaveData.h"

namespace game {
namespace {

/// Where a projectile without a target is headed.
constexpr float kFarAway = 400000;

// A tracer's flight time is its distance over this speed, kept within the two limits below. 120
// units take 0.05 s, 24 units would take 0.01 s and are raised to 0.02, and from 240 units on it
// is 0.1 s.
constexpr float kTracerSpeed = 2400;
constexpr float kShortestTracer = 0.02f, kLongestTracer = 0.1f;
constexpr float kTracerSeconds = 0.2f, kFarTracerSeconds = 2;
constexpr float kTrailSeconds = 0.04f;
constexpr float kMarkSeconds = 2, kSparkSeconds = 0.5f;

const engine::Vec3 kWarheadAngles{0, -90, 180};
constexpr float kRocketSpeed = 1000;
constexpr float kShortestRocket = 0.2f, kLongestRocket = 3;
// Covering kFarAway in this time gives about 1333 units a second. The rocket is blown up after
// kLongestRocket, so it gets some 4000 units far and never near the end.
constexpr float kFarRocketSeconds = 300;

constexpr float kRoundPush = 12000;
constexpr float kRoundSteeredSeconds = 3;
constexpr float kFlameTickSeconds = 0.02f;

}  // namespace

bool CharacterControllerr::LaunchesGrenadeRound() const {
  // True for the last round in the magazine. This works because Discharge casts the ray before it
  // takes the round off the count.
  return Holds(WeaponType::FNF2000) && nowbullet == 1;
}

void CharacterControllerr::Launch(const std::optional<engine::RayHit>& hit) {
  if (Holds(WeaponType::Flame)) return FlameFire();
  if (isSlow || Death) return;
  if (Holds(WeaponType::RPG7)) {
    // A hit on the sky counts as no target. CloneRocket then does not read the position, so the
    // bare direction passed without a hit is not used as a place to fly to.
    CloneRocket(hit ? hit->point : FirePoint->Forward(), hit && hit->collider->Owner().Tag() != Tag::Sky);
  } else if (LaunchesGrenadeRound()) {
    CloneLiuDan();
  } else if (SlowPath) {
    // There is a hit here: SlowPath was set by Strike for this very ray, and isSlow turns later
    // shots away above.
    LaunchLastBullet(*hit);
  } else {
    CloneBullet(hit);
  }
}

void CharacterControllerr::PlaceAtMuzzle(Object& projectile, Vec3 degrees) const {
  projectile.SetParent(BulletPool);
  projectile.SetPosition(clone->Position());
  projectile.SetRotation(clone->Rotation() * engine::FromEuler(degrees));
  // Shown only once it is in place, so that a reused projectile does not appear where it last
  // ended.
  projectile.SetActive(true);
}

// Tracers

void CharacterControllerr::CloneBullet(const std::optional<engine::RayHit>& hit) {
  const Ref<Object> tracer = TakeTracer(hit ? "bullet" : "farbullet");
  // Each lifetime outlasts its flight, 0.2 s against at most 0.1 s with a hit, and 2 s against at
  // most 1 s without, so no tracer is collected on its way.
  ObjectPool::Instance().CollectObject(tracer, hit ? kTracerSeconds : kFarTracerSeconds);
  const float distance = glm::distance(tracer->Position(), hit ? hit->point : FirePoint->Forward());
  const float flyTime = glm::clamp(distance / kTracerSpeed, kShortestTracer, kLongestTracer);
  if (hit) {
    // The hit is copied, since the caller's is gone by the time the tracer arrives.
    tween::Move(tracer, hit->point, flyTime).Linear().OnComplete([this, target = *hit] {
      ShowImpact(target);
    });
  } else {
    tween::Move(tracer, FirePoint->Forward() * kFarAway, flyTime * 10).Linear();
  }
  Run(waitToSetTrailTime(tracer->Get<engine::Trail>(), kTrailSeconds, flyTime));
}

engine::Ref<engine::Object> CharacterControllerr::TakeTracer(const std::string& key) {
  Ref<Object> tracer = ObjectPool::Instance().CreateObject(key, Bullet, 0, false);
  engine::Trail& trail = *tracer->Get<engine::Trail>();
  // Coloured on each take, because a reused tracer may still have the colour of a skill that has
  // since ended. The tail takes the new colour but keeps its own transparency.
  trail.startColor = IAmFireDouble ? BuleColor : YellowTrail;
  trail.endColor = trail.startColor.WithAlpha(trail.endColor.a);
  PlaceAtMuzzle(*tracer, {});
  return tracer;
}

engine::Routine CharacterControllerr::waitToSetTrailTime(Ref<engine::Trail> trail, float length,
                                                         float seconds) {
  trail->time = length;
  trail->SetEnabled(true);
  co_await engine::Seconds(seconds);
  trail->SetEnabled(false);
  // Without this a reused tracer could draw a streak from its old place to the muzzle.
  trail->Clear();
}

void CharacterControllerr::CloneGameobject(const engine::RayHit& hit) {
  Object& surface = hit.collider->Owner();
  const std::string& tag = surface.Tag();
  const bool carried = tag == Tag::Weapon;
  const bool wooden = carried || tag == Tag::Wooden;
  const Ref<ParticleSystem> mark = wooden             ? WoodenBulletHole
                                   : tag == Tag::Iron ? IronBulletHole
                                                      : EarthBulletHole;

  const Ref<Object> Hole = ObjectPool::Instance().CreateObject(carried ? "weapon" : mark->Owner().Name(),
                                                               mark, kMarkSeconds, true);
  // From the size that it has in the world, whatever it was last stuck to.
  Hole->SetParent(BulletPool);
  Hole->SetLocalScale(1);
  Hole->SetRotation(engine::RotationBetween(engine::kForward, hit.normal));
  // Only a mark on a carried weapon moves along with its surface.
  if (carried) Hole->SetParent(surface);
  PlayAt(Hole->Get<ParticleSystem>(), hit.point);

  // EarthBulletHole is also the fallback for tags that have no mark of their own. Those surfaces
  // get the hole but no sound.
  if (mark == EarthBulletHole && tag != Tag::Earth) return;
  const DBMusic sound = wooden             ? DBMusic::hit_wood
                        : tag == Tag::Iron ? DBMusic::hit_metal
                                           : DBMusic::hit_rock;
  AudioMananger::GetAudioMananger().SoundPlay(sound, 1, surface);
}

void CharacterControllerr::CloneFourStarPar(Vec3 Pos) {
  const auto spark = [&](const std::string& key, const Ref<ParticleSystem>& original) {
    const Ref<Object> copy = ObjectPool::Instance().CreateObject(key, original, kSparkSeconds, true);
    copy->SetParent(BulletPool);
    PlayAt(copy->Get<ParticleSystem>(), Pos);
  };
  if (Holds(WeaponType::M3S90PRO)) spark("M3S90", M3S90Par);
  if (Holds(WeaponType::M4A1PRO)) spark("M4A1", M4A1Par);
  if (Holds(WeaponType::AK47PRO)) spark("AK47", AK47Par);
  if (Holds(WeaponType::AWMPRO)) spark("AWM", AWMPar);
}

// Rockets and grenade rounds

void CharacterControllerr::ArmWarhead(Object& warhead) const {
  warhead.Get<ParticleSystem>("rockettrail")->startColor = IAmFireDouble ? BuleColor : orangeColor;
  PlaceAtMuzzle(warhead, kWarheadAngles);
}

void CharacterControllerr::CloneRocket(Vec3 pos, bool haveTarget) {
  const Ref<Object> rocket =
      ObjectPool::Instance().CreateObject(haveTarget ? "rocket" : "farrocket", Rocket, 0, false);
  ArmWarhead(*rocket);
  if (!haveTarget) return Run(waitToCloseRokctFar(rocket));

  // 500 units take 0.5 s. Anything under 200 units takes 0.2 s, anything over 3000 takes 3 s.
  const float flyTime =
      glm::clamp(glm::distance(Rocket->Position(), pos) / kRocketSpeed, kShortestRocket, kLongestRocket);
  tween::Move(rocket, pos, flyTime)
      .Linear()
      .OnComplete([this, rocket, RocketDamage = ChestDamage() * FireFactor()] {
        rocket->Get<RocketBomb>()->Boom(BoomParticle, RocketDamage);
      });
}

engine::Routine CharacterControllerr::waitToCloseRokctFar(Ref<Object> rocket) {
  const engine::Tween rocketMove =
      tween::Move(rocket, FirePoint->Forward() * kFarAway, kFarRocketSeconds).Linear();
  co_await engine::Seconds(kLongestRocket);
  // The tween would run on for minutes and drag the rocket away from its explosion.
  rocketMove.Kill();
  rocket->Get<RocketBomb>()->Boom(BoomParticle, ChestDamage());
}

void CharacterControllerr::CloneLiuDan() {
  PlaySound(DBMusic::LiuDan);
  ArmWarhead(*LiuDan);
  LiuDan->Get<game::Grenade>()->Boom(BoomParticle, ChestDamage() * FireFactor());
  const Ref<engine::Body> body = LiuDan->Get<engine::Body>();
  // The same round is fired again and again, so speed left from the last flight must not add to
  // the new push.
  body->SetVelocity({});
  body->AddForce(ThrowDirection() * kRoundPush);
  Restart("LiuDanDown", LiuDanDown(body));
}

engine::Routine CharacterControllerr::LiuDanDown(Ref<engine::Body> body) {
  for (float flown = 0; flown < kRoundSteeredSeconds && body->IsRunning(); flown += engine::Time::Delta()) {
    const float lforw = FadingForce(2000, -100, flown);
    const float ldown = FadingForce(100, 500, flown / kRoundSteeredSeconds);
    // The camera's direction is read anew each frame, so the player can still steer the round
    // while it flies.
    body->AddForce(TargetCamera->Forward() * lforw - TargetCamera->Up() * ldown);
    co_await NextPlayedFrame();
  }
}

// The flame

void CharacterControllerr::FlameFire() {
  // Looked up at the first burst. The three are set together, so FlamePar alone tells CloseFlame
  // whether all of them are there.
  if (!FlamePar) {
    const Ref<Object> barrel = CloneObjPool.at(0)->Parent();
    FlamePar = barrel->Get<ParticleSystem>("Flame着火");
    audioS = FlamePar->Owner().Child(0)->Get<engine::SoundSource>();
    FlameCube = barrel->Get<engine::BoxCollider>("Cube");
  }
  FlamePar->startColor = IAmFireDouble ? BuleColor : flameColor;
  // Also while the last burst's flames are dying down.
  FlamePar->Play();
  gunLight->SetEnabled(true);
  if (!audioS->IsPlaying() && !Save().AudioMute) audioS->Play();

  FlameCube->Owner().GetOrAdd<FlameCollision>()->SetInfo(ChestDamage() * FireFactor(), ShotSpeed);
  Run(waitToCloseFlameCube());
}

// The damage zone is open for a moment per shot, so a held trigger hurts in ticks at the gun's
// rate of fire.
engine::Routine CharacterControllerr::waitToCloseFlameCube() {
  FlameCube->SetEnabled(true);
  co_await engine::Seconds(kFlameTickSeconds);
  FlameCube->SetEnabled(false);
}

void CharacterControllerr::CloseFlame() {
  ani->SetBool("Wait", false);
  if (!FlamePar) return;
  FlamePar->Stop();
  gunLight->SetEnabled(false);
  audioS->Stop();
  // A tick may still be running when the trigger is released.
  FlameCube->SetEnabled(false);
}

}  // namespace game
