/*
 * Carries an enemy from its wounds through death to the return of its body. StartDying ends the
 * running hit reaction, the projectile's flight and the loop audio before DieDispose plays a death
 * clip. CleanUp then gives up the enemy's slot and passes to ReportKill, which announces the kill.
 * ModeRecycleDataRecycle comes last: it makes sure the kill was reported, takes the enemy out of
 * the shared lists and hands the body to the pool. Two flags guard the stages against a second
 * run: isDying for the disposal, IsDie for the report.
 */
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "game/combat/CharacterControllerr.h"
#include "game/core/Tag.h"
#include "game/enemies/HeroMananger.h"
#include "game/enemies/ReadWave.h"
#include "game/enemies/Weapon.h"
#include "game/enemies/ZombiesBasic.h"
#include "game/enemies/ZombiesResourcesPool.h"
#include "game/enemies/abilities/HitState.h"
#include "game/enemies/abilities/SpecialZombiesBasicMananger.h"
#include "game/enemies/animation/AniBank.h"
#include "game/enemies/animation/AniEvent.h"
#include "game/enemies/animation/FsmCom.h"
#include "game/hub/MediumManager.h"

namespace game {
namespace {

using engine::Ref;
using engine::Vec3;

/// An arm comes off only once the health is down to this share.
constexpr float kArmBreakShare = 0.5f;
constexpr float kDropChance = 0.2f;
constexpr float kShadowFadeSeconds = 2.5f;

}  // namespace

// Wounds

bool ZombiesBasic::IsDoomed() const { return m_Hp <= 0 || m_ZombieState == ZombieState::die; }

// With both bars at zero IsDoomed is true, and GetIsDie answers false because nothing is left to
// take.
void ZombiesBasic::MarkDead() {
  m_ZombieState = ZombieState::die;
  m_Hp = ResurgenceHp = 0;
}

// Tells beforehand whether this damage would empty the bar that counts, which is ResurgenceHp for
// a Resurgence enemy. With 30 left, a damage of 30 gives true; a bar already at 0 gives false.
bool ZombiesBasic::GetIsDie(float damage) const {
  const SpecialEnemy ability = heroesData.Special;
  if (ability == SpecialEnemy::One || ability == SpecialEnemy::Fission) return false;
  const float left = ability == SpecialEnemy::Resurgence ? ResurgenceHp : m_Hp;
  return left > 0 && left <= damage;
}

void ZombiesBasic::ShowHp(float dir, bool isUseFalse) {
  EventCenter::Broadcast(EventTypeEnum::ShowZombiesHp, Ref<ZombiesBasic>(isUseFalse ? this : nullptr),
                         sliderHp->Position(), dir);
}

void ZombiesBasic::ShowDmageText(float damage, bool isdie, Vec3 point) {
  EventCenter::Broadcast(EventTypeEnum::ShowZombiesHitDamage, damage, isdie, point);
}

void ZombiesBasic::PlayDoubleAwaredEffects() { PlayEffect(DoubleAwaredEffects); }

void ZombiesBasic::Hide(const std::string& tag, float hp, Vec3 vector3, float dir) {
  // A head that is already hidden fails this test, so one head bursts a single time.
  if (hp <= 0 && tag == Tag::Head && head && head->IsEnabled()) {
    head->SetEnabled(false);
    PlayDoubleAwaredEffects();
    PlayEffect(ParticleSystem_BaoTou);
    PlayVoice(DBMusic::DropMoney);
    PlayVoice(DBMusic::headshot);
    EventCenter::Broadcast(EventTypeEnum::ShowZombiesHead, vector3, dir);
  } else if (hp <= kArmBreakShare * heroesData.Hp) {
    // With a full health of 200, an arm hit that leaves 100 comes in here, and one that leaves 101
    // does not.
    if (tag == Tag::ArmL) BreakArm(armL, AnimatorType::Attack_L, tag);
    if (tag == Tag::ArmR) BreakArm(armR, AnimatorType::Attack_R, tag);
  }
}

void ZombiesBasic::BreakArm(const Ref<engine::SkinnedMeshRenderer>& arm, AnimatorType blow,
                            const std::string& tag) {
  // An arm that is already hidden stops here, so the weapon is not told twice about the same loss.
  if (!arm || !arm->IsEnabled()) return;
  attackState.SetIsDie(blow, true);
  arm->SetEnabled(false);
  PlayVoice(DBMusic::boomhead);
  if (weapon) weapon->ArmBroken(tag);
}

// Death

void ZombiesBasic::StartDying() {
  // A repeated call skips the block; otherwise the death clip would restart and a second CleanUp
  // would be scheduled.
  if (!std::exchange(isDying, true)) {
    HitState->OnExit();
    FsmCom->OnExit();
    aniEvent->Extinguish();
    StopLoopAudio();
    RecallProjectile();
    DieDispose();
  }
  // This has to follow DieDispose, because DeathClip still needs to tell blowUp from die. With
  // both fields equal, AniCut no longer comes back here.
  currentState = m_ZombieState = ZombieState::die;
}

void ZombiesBasic::DieDispose() {
  const AnimatorType clip = DeathClip();
  FsmCom->CutAniPlay(clip);
  if (clip == AniBank::Death_Shooting) SetshadowTexture(false, kShadowFadeSeconds);
  // It is the clip's event that removes a corpse.
  if (!HasClip(clip)) aniEvent->SatrtMelt();
  // A Fission clip of 1.5 seconds puts the report off by 1.5 seconds; with other clips the delay
  // is 0.
  After(clip == aniBank->Fission ? ClipLength(clip) : 0, [this] { CleanUp(); });
}

// The first match wins, so the order is the priority: a crawler that is shot in the head still
// gets CrawlDie, and a head shot with a Baotou clip goes before blowUp. A Fission enemy whose bank
// has no such clip falls through to the other cases.
AnimatorType ZombiesBasic::DeathClip() const {
  if (heroesData.Special == SpecialEnemy::Fission && aniBank->Fission != AnimatorType::None)
    return aniBank->Fission;
  if (MovezombieState == ZombieState::Crawl) return AniBank::CrawlDie;
  if (heroesData.Special == SpecialEnemy::Destruction) return AniBank::ZiBao;
  if (hitTag == Tag::Head && HasClip(aniBank->Baotou)) return aniBank->Baotou;
  return m_ZombieState == ZombieState::blowUp ? AniBank::Death_Shooting : aniBank->Death_From_Stroke;
}

void ZombiesBasic::CleanUp() {
  if (IsDie) return;
  PlayVoice(heroesData.death);
  // An enemy that dies before it was given a slot has none to hand back.
  if (point) HeroMananger::_HeroMananger->Vacate(point, heroesData.AttackType);
  specialZombiesBasic->CoerceStop();
  ReportKill();
}

void ZombiesBasic::ReportKill() {
  // The flag is set in the same step that tests it, so anything called below that leads back here
  // returns at once.
  if (std::exchange(IsDie, true)) return;
  Active(false);
  MarkDead();
  M_hit = ZombieState::One;
  m_Stop = true;
  const Ref<CharacterControllerr> player = CharacterControllerr::Instance();
  // In Hero mode a draw of 0.15 drops an item, and one of 0.2 does not.
  if (Hub().now_Mode == ModeType::Hero && player && engine::Random::Value() < kDropChance) {
    player->DropItem(Owner().Position());
  }
  // Reads the last hit and clears it for the body's next use. DeathClip needs the tag too, and has
  // run by then on the way through DieDispose.
  const bool isHeadKill = std::exchange(hitTag, "") == Tag::Head;
  EventCenter::Broadcast(EventTypeEnum::ShotAwared, 1, isHeadKill, heroesData.Money);
  ReadWave::_readWave->ResetGameState();
}

void ZombiesBasic::RecycleAfter(float seconds) {
  After(seconds, [this] { ModeRecycleDataRecycle(); });
}

void ZombiesBasic::ModeRecycleDataRecycle() {
  // A long death clip must not outlast the body and take the kill with it.
  CleanUp();
  // The projectile has to be below its owner again before Walk, so that its tweens are stopped as
  // well and it goes to the pool with the body.
  RecallProjectile();
  Owner().Walk([](engine::Object& part) { engine::Tween::KillAll(part); });
  HeroMananger::_HeroMananger->ShotStateZombiessRemove(*this);
  ReadWave::_readWave->RemoCamearZombies(*this);
  ReadWave::_readWave->RemoveBasic(*this);
  ZombiesResourcesPool::Get().AddZombiesObj(EnemyId, *this);
}

}  // namespace game
