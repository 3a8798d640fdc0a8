/*
 * Runs a flyer as one long routine: a straight approach to the first flight point, then legs from
 * waypoint to waypoint, with an attack after the fourth. OnUpdate starts that routine and from
 * then on watches for death and updates FsmCom. A flyer whose Special is Destruction leaves the
 * loop at its first attack and dives; others shoot and go on with their laps.
 */
#include "game/enemies/FlightZombies.h"

#include "engine/core/Random.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioMananger.h"
#include "game/enemies/HeroMananger.h"
#include "game/enemies/ReadWave.h"
#include "game/enemies/animation/AniBank.h"
#include "game/enemies/animation/FsmCom.h"

namespace game {
namespace {

constexpr char kFlying[] = "Fly";
constexpr size_t kLegsBeforeAttack = 4;
constexpr float kDiveSeconds = 0.5f;

struct Leg {
  /// In its parent's units.
  int spread;
  float seconds;
};
constexpr Leg kSteadyLeg{500, 1.5f};
constexpr Leg kErraticLeg{1000, 0.75f};

}  // namespace

void FlightZombies::Fields(engine::FieldVisitor& field) {
  Zombies::Fields(field);
  VISIT_FIELDS(field, DieParticleSystem, SkinnedMeshRenderer);
}

void FlightZombies::Info(int id) {
  Zombies::Info(id);
  point = HeroMananger::_HeroMananger->GetFilghtPos();
  m_ZombieState = ZombieState::Run;
  Active(false);
  // A pooled flyer comes back with the mesh that DieDispose hid.
  SkinnedMeshRenderer->SetEnabled(true);
  shadowTexture->SetEnabled(false);
  SpeedTime = engine::Random::Range(0.2f, 0.5f);
}

void FlightZombies::OnUpdate() {
  if (m_Stop) return;
  if (IsDoomed()) return SetDie();
  // The exchange lets this through only when the state was not yet Run; a restart on each tick
  // would hold the flyer at the start of its approach.
  if (std::exchange(currentState, ZombieState::Run) != ZombieState::Run) Restart(kFlying, Fly());
  FsmCom->ReUpDate();
}

engine::Routine FlightZombies::Fly() {
  const HeroMananger& slots = *HeroMananger::_HeroMananger;
  FsmCom->CutAniPlay(AniBank::flight);
  LoopAudio(heroesData.flight, true);
  Owner().LookAt(point->Position());
  const float distance = glm::distance(point->Position(), Owner().Position());
  co_await tween::Move(this, point->Position(), distance / heroesData.RunSpeed + SpeedTime).Linear();
  AttackPoint = slots.LongAttckTarget(Owner().Position());

  for (size_t Index = 0;;) {
    co_await MoveFligth(slots.flightList[Index]);
    Index = (Index + 1) % slots.flightList.size();
    // Legs to waypoints 0, 1, 2 and 3 bring Index to 4. The path needs at least five points, as
    // with four Index wraps to 0 and no attack comes.
    if (Index != kLegsBeforeAttack) continue;
    if (heroesData.Special == SpecialEnemy::Destruction) break;
    Attack();
  }
  co_await Dive();
}

engine::Routine FlightZombies::MoveFligth(engine::Ref<engine::Object> waypoint) {
  const Leg leg = Is(DBEnemy::wenzi) ? kErraticLeg : kSteadyLeg;
  const engine::Tween turn = tween::LookAt(this, waypoint->Position(), 2 * SpeedTime);
  co_await tween::Move(this, Scattered(*waypoint, leg.spread), leg.seconds).Linear();
  // The turn may outlast the leg: with SpeedTime 0.5 it takes 1 s, an erratic leg 0.75 s. Left
  // alive, it would compete with the next leg's turn.
  turn.Kill();
}

engine::Routine FlightZombies::Dive() {
  AttackPoint = HeroMananger::_HeroMananger->LoadLongRandomPoint();
  co_await tween::LookAt(this, AttackPoint->Position(), SpeedTime);
  co_await tween::Move(this, AttackPoint->Position(), kDiveSeconds).Linear();
  PlayVoice(heroesData.explode);
  // Before MarkDead, because HurtFort does nothing for a doomed flyer.
  HurtFort();
  MarkDead();
}

void FlightZombies::Attack() {
  PlayVoice(heroesData.attack);
  LoadAttackEffects([this] { HurtFort(); }, false);
}

void FlightZombies::HurtFort() {
  if (!IsDoomed()) EventCenter::Broadcast(EventTypeEnum::FortBeHit, heroesData.Damage);
}

void FlightZombies::DieDispose() {
  // The routine goes first, so that it cannot start another tween after the rest are killed.
  StopRoutine(kFlying);
  engine::Tween::KillAll(Owner());
  SkinnedMeshRenderer->SetEnabled(false);
  PlayEffect(DieParticleSystem);
  if (heroesData.Special == SpecialEnemy::Destruction) {
    ReadWave::_readWave->SetAddHp(ReadWave::kBurstRadius, Owner().Position(), heroesData.Damage);
  }
  engine::Random::Index(2) ? PlayVoice(heroesData.death) : PlaySound(heroesData.death);
  ReportKill();
  RecycleAfter(ClipLength(AniBank::flight));
}

}  // namespace game
