/*
 * Drives the ordinary enemy from tick to tick and takes its damage. OnUpdate serves death first,
 * then a stun or slow, then an ability or a flinch, and after those StateMananger, which walks the
 * enemy to its slot, keeps it waiting or lets it attack. Shots and area damage mostly just mark
 * the enemy as doomed, and its next tick starts the death. Info has to run at each birth before
 * any of this, because it makes the helpers that the tick uses.
 */
#include "game/enemies/Zombies.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioMananger.h"
#include "game/core/Tag.h"
#include "game/enemies/ColliderTriggle.h"
#include "game/enemies/HeroMananger.h"
#include "game/enemies/ReadWave.h"
#include "game/enemies/abilities/HitState.h"
#include "game/enemies/abilities/SpecialZombiesBasicMananger.h"
#include "game/enemies/animation/AniBank.h"
#include "game/enemies/animation/AniEvent.h"
#include "game/enemies/animation/FsmCom.h"

namespace game {
namespace {

using engine::Ref;
using engine::Vec3;
using enum ZombieState;

constexpr float kTurnRate = 100;
constexpr float kCrowdingRadius = 70;
constexpr float kFacingTheFort = 150;
constexpr float kTurnSeconds = 0.5f;

}  // namespace

void Zombies::Info(int /*id*/) {
  AniScale = engine::Random::Range(ReadWave::coefficientMIn, ReadWave::coefficientMax);
  FsmCom = std::make_unique<game::FsmCom>(*this);
  NewAniBrand();
  aniBank->m_AniBank(*this);
  // Made anew for each life, so a crawl roll that was spent in the last life is open again.
  specialZombiesBasic = std::make_unique<SpecialZombiesBasicMananger>(*this);
  aniEvent->SetData(*this);
  HitState = std::make_unique<game::HitState>(*this);
  FsmCom->M_FsmMananger.LoadIdelState();
  m_NavMeshAgent->stoppingDistance = 0;
  m_NavMeshAgent->angularSpeed = kTurnRate;
  m_NavMeshAgent->speed = GaitSpeed();
  WeaponInfo();
}

void Zombies::NewAniBrand() { aniBank = std::make_unique<AniBank>(); }

// The tick

void Zombies::OnUpdate() {
  if (m_Stop) return;
  if (IsDoomed()) {
    // Area damage sets blowUp, which has to survive here; other doomed states become die.
    if (m_ZombieState != blowUp) m_ZombieState = die;
    return AniCut();
  }
  if (AuxiliaryState == SkillMiuns) return ServeHindrance();
  if (!SpecialEnemyList.empty()) {
    // The ability may itself doom the enemy during its tick, hence the second test. While the list
    // holds an ability, a due flinch is not ticked.
    if (ServeAbility() || IsDoomed()) return;
  } else if (M_hit == ZombieState::Hit) {
    return HitState->Tick();
  }
  FsmCom->ReUpDate();
  StateMananger();
}

bool Zombies::ServeAbility() {
  const SpecialEnemy top = SpecialEnemyList.back();
  specialZombiesBasic->TriggleEvent(top);
  const SpecialBasic& ability = specialZombiesBasic->GetZombiesSpecialStaet(top);
  if (ability.zombiesSpecialStaet != SpecialBasic::State::Active) return false;
  specialZombiesBasic->OnUpdate();
  return !ability.LeavesEnemyFree();
}

void Zombies::StateMananger() {
  // Whatever interrupted its waiting, it goes back to it.
  if (!point) m_ZombieState = Shout;
  // Neither a waiting enemy nor an attacker moves, so they need just their animation.
  if (m_ZombieState == Shout || m_ZombieState == Attack) return AniCut();
  if (IsLock) return;
  RunMove();
  // RunMove may have changed the state. After Arrive the new state gets its animation at the next
  // tick, and RayTriggle has already started the waiting one.
  if (m_ZombieState == MovezombieState) AniCut();
}

// The approach

void Zombies::RunMove() {
  // The look round comes before the walk, so that an enemy on the move can give up a slot in use
  // before it gets there. Approach then ends the tick for as long as the slot is out of reach.
  if ((m_ZombieState == MovezombieState && RayTriggle()) || Approach()) return;
  HeroMananger& slots = *HeroMananger::_HeroMananger;
  if (slots.IsHeld(point, heroesData.AttackType)) {
    // One that was born or woke up within reach has not looked round yet.
    RayTriggle();
    return;
  }
  slots.Occupy(point, heroesData.AttackType);
  Arrive(kFacingTheFort);
}

bool Zombies::Approach() {
  // A distance equal to the reach counts as arrived: with a Dir of 50, it stops at 50 and walks on
  // at 51.
  if (glm::distance(point->Position(), Owner().Position()) <= heroesData.Dir) return false;
  if (m_ZombieState != MovezombieState) m_NavMeshAgent->speed = 0;
  // The destination is set when a walk begins or its path is lost, not at each tick.
  if (m_ZombieState != MovezombieState || !m_NavMeshAgent->HasPath()) {
    // A birth or a leap can end inside a wreck or on top of one, where it would stay for ever.
    Owner().SetPosition(HeroMananger::_HeroMananger->Footing(Owner().Position(), point));
    m_NavMeshAgent->SetDestination(point->Position());
  }
  m_ZombieState = MovezombieState;
  return true;
}

void Zombies::Arrive(float yaw) {
  ZiBaoAttack = heroesData.Special == SpecialEnemy::Destruction;
  // One that blows itself up skips the attack and goes straight to die, which the next tick picks
  // up.
  m_ZombieState = ZiBaoAttack ? die : Attack;
  tween::Rotate(this, {0, yaw, 0}, kTurnSeconds);
}

bool Zombies::RayTriggle() {
  // An attacker stands by the slot, so from afar there is nothing to find.
  if (glm::distance(point->Position(), Owner().Position()) > 2 * kCrowdingRadius) return false;
  for (const auto& foot :
       engine::Physics::Overlap(Owner().Position(), kCrowdingRadius, engine::LayerMask::Only(kFeetLayer))) {
    const Ref<ColliderTriggle> marker = foot->Owner().Get<ColliderTriggle>();
    const Ref<ZombiesBasic> other = marker ? marker->GetReHit() : nullptr;
    // Just an attacker on the very same slot counts. Others that are still walking there do not
    // stop it, so several may head for one slot until the first of them attacks.
    if (!other || other.Get() == this || !other->GetIsLock() || other->point != point) continue;
    m_ZombieState = Shout;
    m_NavMeshAgent->speed = 0;
    m_NavMeshAgent->ResetPath();
    // Without a slot, StateMananger puts it back to Shout at each tick, so it waits until it is
    // given a point again.
    point = nullptr;
    // At once, so that it is in the queue even if the attacker dies in this very tick.
    AniCut();
    return true;
  }
  return false;
}

// Damage

void Zombies::Hit(const std::string& HItLocation, float HitHp, Vec3 trans, bool isAwared, float dir) {
  if (!isBorn || IsDoomed()) return;
  // A shot halts the agent, except in the Crawl state.
  if (m_ZombieState != Crawl) m_NavMeshAgent->speed = 0;
  NewMethod(HItLocation, HitHp, isAwared);
  // The text comes after the damage rule, because IsDoomed has to tell the result of this very
  // shot. MarksKillingShot is false here, so the kill is marked just for types that override it.
  ShowDmageText(HitHp, MarksKillingShot() && IsDoomed(), trans);
  ParticleSystem->Owner().SetPosition(trans);
  ParticleSystem->Play();
  Hide(HItLocation, m_Hp, trans, dir);
}

void Zombies::FlameHit(float damage, bool isawared, float /*time*/, const std::string& tag, Vec3 Pos) {
  // The qualified call skips any override of Hit, so flames burn the body even where a whole
  // weapon would have taken the shot.
  Zombies::Hit(tag, damage, Pos, isawared, 0);
}

void Zombies::NewMethod(const std::string& HItTag, float HitHp, bool isAwared) {
  if (ResurgenceHp > 0) {
    // Damage beyond this reserve is not carried over to m_Hp. With 30 left, a shot of 50 leaves
    // -20 and marks the enemy dead.
    ResurgenceHp -= HitHp;
    PlayVoice(heroesData.behit);
    if (ResurgenceHp <= 0) MarkDead();
    return;
  }
  // An invincible enemy loses no health, but Hit still shows the number and the blood.
  if (M_hit == Invincible) return;
  hitTag = HItTag;
  // A shot equal to the health is lethal: 50 damage on 50 health goes to CheatDeath.
  if (HitHp < m_Hp) {
    if (FlinchesNow()) M_hit = ZombieState::Hit;
    Wound(HitHp);
  } else if (!CheatDeath()) {
    Kill(isAwared);
  }
}

bool Zombies::FlinchesNow() const {
  if (currentState == Attack) return !IsCrawling();
  // A walker flinches as soon as it is told to walk; a runner must also have begun to run. A
  // crawling gait matches neither test.
  if (MovezombieState == Walk) return m_ZombieState == Walk;
  return MovezombieState == ZombieState::Run && currentState == ZombieState::Run;
}

bool Zombies::CheatDeath() {
  const SpecialEnemy ability = heroesData.Special;
  // An ability that is already on the list cannot save it again, so a second lethal shot during a
  // Fission kills.
  if (HasAbilityPending(ability)) return false;
  if (ability == SpecialEnemy::Fission) {
    SpecialEnemyList.push_back(ability);
  } else if (ability == SpecialEnemy::Resurgence && specialZombiesBasic->IsUnused(ability)) {
    SpecialEnemyList.push_back(ability);
    m_Hp = 1;
  } else if (ability == SpecialEnemy::One && DrawsCrawl()) {
    SpecialEnemyList.push_back(SpecialEnemy::Crawl);
    m_Hp = 1;
    m_ZombieState = Crawl;
  } else {
    return false;
  }
  return true;
}

bool Zombies::DrawsCrawl() {
  if (IsBoss() || m_ZombieState == Attack || heroesData.AttackType != AttackType::Near) return false;
  SpecialBasic& crawl = specialZombiesBasic->GetZombiesSpecialStaet(SpecialEnemy::Crawl);
  // The flag is spent at the first roll, whatever its outcome, so a life gets one chance to crawl.
  // A boss, an attacker or a ranged enemy returns earlier and leaves it unspent.
  if (std::exchange(crawl.probability, true)) return false;
  // The draw has to exceed the row's value, so a higher SpecialProbability makes crawling rarer.
  return heroesData.SpecialProbability < static_cast<float>(engine::Random::Between(0, 10));
}

void Zombies::Wound(float damage) {
  m_Hp -= damage;
  PlayVoice(heroesData.behit);
}

void Zombies::Kill(bool isAwared) {
  MarkDead();
  if (!isAwared) return;
  PlayDoubleAwaredEffects();
  PlaySound(DBMusic::CoinsBomb);
}

void Zombies::Hit(float damage, bool isawared) {
  // Healing must not bring back an enemy that is already doomed.
  if (!isBorn || !m_Animator->Owner().IsActive() || (damage < 0 && IsDoomed())) return;
  if (damage < 0) EventCenter::Broadcast(EventTypeEnum::CureHpShow, damage, sliderHp->Position());
  if (damage >= m_Hp) {
    if (isawared) PlayDoubleAwaredEffects();
    if (!IsDoomed()) m_ZombieState = blowUp;
    // Area damage goes straight at m_Hp, past ResurgenceHp, Invincible and CheatDeath.
    m_Hp = 0;
  } else if (m_Hp - damage > heroesData.Hp) {
    // Healing stops at the row's full health: 30 of 100 healed by 80 gives 100 and not 110.
    m_Hp = heroesData.Hp;
  } else {
    Wound(damage);
  }
}

void Zombies::SetDie() {
  if (!isBorn) return;
  MarkDead();
  // Stopping the tick means OnUpdate will not start the death, so AniCut is called here directly.
  m_Stop = true;
  AniCut();
}

}  // namespace game
