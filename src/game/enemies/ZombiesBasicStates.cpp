/*
 * Turns the state an enemy should be in into clips, movement and timers. AniCut compares the
 * wanted m_ZombieState with currentState, the one already started, and does nothing while they
 * agree; code that wants a state started again therefore changes currentState. An attack also
 * holds IsLock, which blocks a restart until it is released. Stuns and slows lie on top of this:
 * Hinder records the kind and starts a timer, ServeHindrance applies it, and EndHindrance clears
 * it.
 */
#include <algorithm>

#include "game/enemies/HeroMananger.h"
#include "game/enemies/ReadWave.h"
#include "game/enemies/ZombiesBasic.h"
#include "game/enemies/animation/AniBank.h"
#include "game/enemies/animation/AniEvent.h"
#include "game/enemies/animation/FsmCom.h"

namespace game {

using enum ZombieState;
using GameEnum::AniSpeedType;

namespace {

constexpr char kHindrance[] = "Hindrance";

// Looks for a living walker in view that holds a slot of this attack type, since its death would
// give that slot back through CleanUp.
bool WillASlotBeFreed(AttackType type) {
  return std::ranges::any_of(ReadWave::_readWave->Visible(), [type](const auto& enemy) {
    const ZombiesData& row = enemy->heroesData;
    return enemy->point && !enemy->IsDie && row.AttackType == type &&
           row.Flight_Walk == GameEnum::Flight_Walk::Walk;
  });
}

}  // namespace

// The state switch

void ZombiesBasic::AniCut() {
  if (m_ZombieState == currentState) return;
  if (m_ZombieState == die || m_ZombieState == blowUp) return StartDying();
  StartState();
}

void ZombiesBasic::StartState() {
  switch (m_ZombieState) {
    case Idel: return FsmCom->CutAniPlay(ClipFor(Idel));
    case ZombieState::Run:
    case Walk: return StartClip(ClipFor(m_ZombieState));
    case Crawl: return StartClip(AniBank::Crawl);
    case Resurgence: return StartClip(AniBank::Resurgence);
    case Born: return StartClip(AniBank::Born);
    case Summon: return StartClip(heroesData.SummonAni);
    case Attack: return StartAttack();
    case Shout: return StartWaiting();
    case Cure: return StartCure();
    default: return;
  }
}

AnimatorType ZombiesBasic::ClipFor(ZombieState state) const {
  return state == Idel ? aniBank->idel : state == Walk ? aniBank->walk : aniBank->run;
}

// Recording the state makes the next AniCut return early, so the clip is not restarted.
void ZombiesBasic::StartClip(AnimatorType clip) {
  FsmCom->CutAniPlay(clip);
  currentState = m_ZombieState;
}

void ZombiesBasic::StartAttack() {
  // The attack under way keeps its clip and its AttackPoint until the lock is released.
  if (IsLock) return;
  if (IsCrawling()) {
    FsmCom->CutAniPlay(AniBank::CrawlAttack);
  } else if (heroesData.AttackType == AttackType::Long) {
    // Chosen anew for each long attack from where the enemy stands; Scattered later spreads the
    // shot around it.
    AttackPoint = HeroMananger::_HeroMananger->LongAttckTarget(Owner().Position());
    FsmCom->CutAniPlay(AnimatorType::LongAttack);
  } else {
    FsmCom->CutAniPlay(AnimatorType::Attack);
  }
  // The pending check keeps a second attack from queueing PenHuo twice.
  if (heroesData.Special == SpecialEnemy::PenHuo && !HasAbilityPending(SpecialEnemy::PenHuo)) {
    SpecialEnemyList.push_back(SpecialEnemy::PenHuo);
  }
  HoldPosition();
}

void ZombiesBasic::HoldPosition() {
  m_NavMeshAgent->SetEnabled(false);
  IsLock = true;
  currentState = Attack;
}

void ZombiesBasic::StartWaiting() {
  if (IsCrawling()) {
    FsmCom->OnExit();
    CrossFade(AniBank::CrawlIdel);
  } else {
    FsmCom->CutAniPlay(aniBank->DaiGongji);
  }
  // Set before GetPoint, which may move m_ZombieState on to Idel; the two then differ and AniCut
  // acts on it.
  currentState = Shout;
  // The last slot may have been freed while it was busy with something else.
  HeroMananger& slots = *HeroMananger::_HeroMananger;
  // When no visible walker can free a slot, waiting in the queue could last forever, so the enemy
  // asks for one directly.
  if (!WillASlotBeFreed(heroesData.AttackType)) return GetPoint(slots.NextSlot(heroesData.AttackType));
  slots.ShotStateZombiessAdd(*this);
}

void ZombiesBasic::StartCure() {
  FsmCom->OnStop();
  CrossFade(AniBank::Cure);
  currentState = Cure;
  FsmCom->OnExit();
}

// Movement

bool ZombiesBasic::IsCrawling() const { return MovezombieState == Crawl || m_ZombieState == Crawl; }

void ZombiesBasic::GetPoint(const engine::Ref<engine::Object>& tran) {
  // A dead enemy must not take a slot or be set back from die to Idel.
  if (m_Hp <= 0) return;
  point = tran;
  m_ZombieState = Idel;
}

// A Speed of 2 with an AniScale of 1.5 gives 3, while CrawlSpeed is used unscaled. A gait other
// than Walk or Crawl counts as running.
float ZombiesBasic::GaitSpeed() const {
  if (MovezombieState == Crawl) return heroesData.CrawlSpeed;
  return (MovezombieState == Walk ? heroesData.Speed : heroesData.RunSpeed) * AniScale;
}

void ZombiesBasic::SetNavSpeed() {
  // Hit reactions and slows stop the agent by setting its speed to 0. This gives the speed back
  // once the enemy's own gait is playing again, and leaves any other speed alone.
  if (currentState == MovezombieState && m_NavMeshAgent->IsEnabled() && m_NavMeshAgent->speed == 0) {
    m_NavMeshAgent->speed = GaitSpeed();
  }
}

// The result is empty for a boss or an enemy that does not run, so test it before calling it.
std::function<void()> ZombiesBasic::CollideMove() {
  if (IsBoss() || MovezombieState != ZombieState::Run) return {};
  return [this] { CrossFade(AniBank::WalkCollide); };
}

// Stun and slow

void ZombiesBasic::StopAniOrWaitMinusSpeed(AniSpeedType aniSpeedType, float SpeedTime) {
  // A second hindrance of the same kind is dropped and does not lengthen the first.
  if (aniSpeedType != m_aniSpeedType && currentState != Crawl) Hinder(aniSpeedType, SpeedTime);
}

void ZombiesBasic::Hinder(AniSpeedType aniSpeedType, float SpeedTime) {
  const bool isStun = aniSpeedType == AniSpeedType::Sleep;
  if (!isBorn || IsDoomed() || (isStun && IsCrawling())) return;
  FsmCom->OnExit();
  aniEvent->Extinguish();
  m_aniSpeedType = aniSpeedType;
  AuxiliaryState = SkillMiuns;
  // A stun replaces currentState even during an attack, so EndHindrance releases the lock and the
  // attack can start over. A slowed attacker keeps Attack, and with it the lock.
  if (isStun) {
    SkillisActive = false;
    currentState = SkillStop;
  } else if (m_ZombieState != Attack) {
    currentState = SkillMiuns;
    // One that waits keeps its place in the queue.
    if (m_ZombieState != Shout) m_ZombieState = SkillMiuns;
  }
  // A stun of 3 seconds that is joined after 1 second by a slow of 1 second is over at 2 seconds,
  // when the slow ends.
  Run(kHindrance, EndHindrance(SpeedTime));
}

void ZombiesBasic::ServeHindrance() { m_aniSpeedType == AniSpeedType::Sleep ? Sleep() : MinusSpeed(); }

void ZombiesBasic::Sleep() {
  // The first call starts the sleep clip; later ones just keep it going, as long as it is still
  // the current one.
  if (!std::exchange(SkillisActive, true)) {
    currentState = SkillStop;
    FsmCom->CutAniPlay(aniBank->sleep);
  } else if (FsmCom->GetCurStatus() == aniBank->sleep) {
    FsmCom->ReUpDate();
  }
}

void ZombiesBasic::MinusSpeed() {
  // The slow is applied once per hindrance, however often ServeHindrance is called.
  if (std::exchange(SkillisActive, true)) return;
  FsmCom->OnMnus();
  m_NavMeshAgent->speed = 0;
}

engine::Routine ZombiesBasic::EndHindrance(float seconds) {
  co_await engine::Seconds(seconds);
  // Of two that overlap, the earlier end ends both.
  StopRoutine(kHindrance);
  SkillisActive = false;
  AuxiliaryState = One;
  m_aniSpeedType = AniSpeedType::One;
  FsmCom->RecoverMinus();
  // An attack that was only frozen goes on; any other has to be started again.
  IsLock = IsLock && currentState == Attack;
}

}  // namespace game
