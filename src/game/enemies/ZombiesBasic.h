#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/SoundSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "game/data/records/ZombiesData.h"
#include "game/enemies/AttackState.h"

namespace game {

class AniBankBasic;
class AniEvent;
class FsmCom;
class HitState;
class SpecialZombiesBasicMananger;
class Weapon;

namespace GameEnum {
/// A stun, a slow, or neither.
enum class AniSpeedType { Sleep, MinusSpeed, One };
}  // namespace GameEnum

using GameEnum::ZombieState;

/// Plays or stops an effect that not every body has.
void PlayEffect(const engine::Ref<engine::ParticleSystem>& effect, bool play = true);

/// An enemy. One body serves many lives: it is built, released, born, ticked, killed and pooled again.
/// Whatever a life has pending is a routine of this component or a tween of its object, so it ends with it.
class ZombiesBasic : public engine::Component {
 public:
  ZombiesBasic();
  ~ZombiesBasic() override;
  void Fields(engine::FieldVisitor& field) override;

  // What the player does to it

  /// A shot on the zone with the tag `HItLocation`, at the point `trans`.
  virtual void Hit(const std::string& HItLocation, float HitHp, engine::Vec3 trans, bool isAwared,
                   float dir) = 0;
  /// Area damage, which no ability wards off. A negative amount heals.
  virtual void Hit(float damage, bool isawared) = 0;
  virtual void FlameHit(float damage, bool isawared, float time, const std::string& tag,
                        engine::Vec3 Pos) = 0;
  void Dmage(float damge, bool isAwared) { Hit(damge, isAwared); }
  virtual void WeaponDamage(float /*damage*/) {}
  virtual void SetDie() = 0;
  virtual void StopAniOrWaitMinusSpeed(GameEnum::AniSpeedType aniSpeedType, float SpeedTime);

  // Health

  float GetHp() const { return m_Hp; }
  float GetHpMaxHp() const { return m_Hp / heroesData.Hp; }
  float GetResurgenceHpMaxHp() const { return ResurgenceHp / heroesData.Hp; }
  /// Whether a shot of this damage earns the kill camera.
  bool GetIsDie(float damage) const;
  /// Dead, or marked to die at the next tick.
  bool IsDoomed() const;
  void MarkDead();
  bool IsBoss() const { return heroesData.Boos_Critters == GameEnum::Boos_Critters::Boss; }
  /// Broadcasts ShowZombiesHp(Ref<ZombiesBasic>, Vec3, float); the handle is empty unless `isUseFalse`.
  void ShowHp(float dir, bool isUseFalse);

  // Life

  /// Finds its parts; once for each body.
  void ActiveGetComment();
  /// Readies the body for a new life, inactive and out of sight. Its activation then leads to its birth.
  void Build(const ZombiesData& row);
  void DefaultInfo();
  virtual void OnUpdate() = 0;
  /// Starts the animation that belongs to `m_ZombieState`.
  void AniCut();
  /// Back to the pool.
  void ModeRecycleDataRecycle();
  void RecycleAfter(float seconds);
  /// After scaled seconds, unless this life has ended by then.
  void After(float seconds, std::function<void()> action);

  // Movement

  bool GetIsLock() const { return IsLock; }
  bool IsCrawling() const;
  void GetPoint(const engine::Ref<engine::Object>& tran);
  /// Gives a stopped agent the speed of its gait.
  void SetNavSpeed();
  /// What a running critter may do in place of its first blow; empty for others.
  std::function<void()> CollideMove();

  // Looks and sounds

  virtual void SetshadowTexture(bool IsActive, float time);
  /// Shows or hides the whole body.
  void SetNewMethod(bool isopen);
  void PenHuo(bool trueOrFalse);
  void PlayEffects(bool FalseOrTrue);
  void PlayVoice(DBMusic sound);
  void LoopAudio(DBMusic dBMusic, bool IsPlay);
  void StopLoopAudio();

  bool HasClip(AnimatorType clip) const;
  bool IsPlaying(AnimatorType clip) const;
  /// 0 for a clip that it lacks.
  float ClipLength(AnimatorType clip) const;
  void CrossFade(AnimatorType clip, float seconds = engine::ClipPlayer::kDefaultFade);

  // Projectiles. Each `delegate` runs at the landing.

  void LoadAttackEffects(std::function<void()> delegate, bool IsRock);
  void LoadAttackEffectsZhaohuan(std::function<void(const engine::Ref<engine::Object>&)> delegate);
  void SummonFission(const std::function<void()>& delegate);

  // Set by the template

  engine::Ref<engine::ParticleSystem> ParticleSystem_BaoTou;
  engine::Ref<engine::ParticleSystem> ParticleSystem_InvincibleEffects;
  engine::Ref<engine::ParticleSystem> ParticleSystem_Cure;
  /// Also the flame of those that breathe fire.
  engine::Ref<engine::ParticleSystem> ParticleSystem_Resurgence;
  engine::Ref<engine::ParticleSystem> ParticleSystem_Born;
  /// Where the health bar floats.
  engine::Ref<engine::Object> sliderHp;
  /// The muzzle, the projectile, its trail, its impact, and its mesh when it is a rock.
  engine::Ref<engine::Object> StartPos;
  engine::Ref<engine::Object> m_ParticleSystem;
  engine::Ref<engine::ParticleSystem> m_ParticleSystemEffects;
  engine::Ref<engine::ParticleSystem> m_ShotParticleSystemEffects;
  engine::Ref<engine::MeshRenderer> MeshRenderer;
  /// It flinches by hit zone, as a boss does.
  bool IsSpecialZombies = false;

  // Found in the body

  engine::Ref<engine::ClipPlayer> m_Animator;
  engine::Ref<engine::NavAgent> m_NavMeshAgent;
  engine::Ref<AniEvent> aniEvent;
  engine::Ref<engine::SpriteRenderer> shadowTexture;
  /// Blood, coins, and the blast of those that blow themselves up.
  engine::Ref<engine::ParticleSystem> ParticleSystem;
  engine::Ref<engine::ParticleSystem> DoubleAwaredEffects;
  engine::Ref<engine::ParticleSystem> ParticleSystem_destruction;
  engine::Ref<engine::SkinnedMeshRenderer> head, armL, armR;
  engine::Ref<engine::Object> body, MeshBody;

  // Made anew at each birth

  std::unique_ptr<game::FsmCom> FsmCom;
  std::unique_ptr<AniBankBasic> aniBank;
  std::unique_ptr<SpecialZombiesBasicMananger> specialZombiesBasic;
  std::unique_ptr<game::HitState> HitState;
  std::unique_ptr<Weapon> weapon;
  AttackState attackState;
  /// A stack: the last ability is the one that is ticked.
  std::vector<SpecialEnemy> SpecialEnemyList;

  // This life

  int EnemyId = 0;
  /// Its own copy, scaled to the difficulty.
  ZombiesData heroesData;
  float m_Hp = 0;
  /// While it lasts, shots take from this instead.
  float ResurgenceHp = 0;
  std::string hitTag;
  /// Whole seconds from its release to its birth.
  int W_WaitTime = 0;
  /// Scales its pace and its stride alike.
  float AniScale = 1;
  /// Its hatch point, its attack slot, and what it shoots at.
  engine::Ref<engine::Object> BornAtpoint, point, AttackPoint;

  /// What it is to do, and what its animation has begun to do.
  ZombieState m_ZombieState = ZombieState::One;
  ZombieState currentState = ZombieState::One;
  /// Its gait: Walk, Run or Crawl.
  ZombieState MovezombieState = ZombieState::Walk;
  /// Hit while a flinch is due, or Invincible.
  ZombieState M_hit = ZombieState::One;
  /// SkillMiuns while it is stunned or slowed.
  ZombieState AuxiliaryState = ZombieState::One;
  GameEnum::AniSpeedType m_aniSpeedType = GameEnum::AniSpeedType::One;

  /// It is not ticked.
  bool m_Stop = true;
  /// It is attacking.
  bool IsLock = false;
  /// Its death has been reported.
  bool IsDie = false;
  /// It blows itself up at the fort.
  bool ZiBaoAttack = false;

 protected:
  // Birth
  virtual void ComputeBornState();
  /// The birth, once it stands where it is to appear.
  void Appear();
  virtual void Info(int id) = 0;
  virtual void NewAniBrand() = 0;
  virtual void WeaponInfo() {}
  virtual void Plot();
  /// Switches its box and its agent.
  void Active(bool isTrueOrFalse);

  // The state switch
  virtual void StartState();
  virtual void StartAttack();
  /// The clip state for Idel, Walk or Run.
  virtual AnimatorType ClipFor(ZombieState state) const;
  /// Requests the clip state, which begins the logical one.
  void StartClip(AnimatorType clip);
  void HoldPosition();
  float GaitSpeed() const;

  // Stun and slow
  void Hinder(GameEnum::AniSpeedType aniSpeedType, float SpeedTime);
  /// One tick of either.
  virtual void ServeHindrance();
  void Sleep();
  void MinusSpeed();

  // Wounds and death
  virtual void Hide(const std::string& tag, float hp, engine::Vec3 vector3, float dir);
  void ShowDmageText(float damage, bool isdie, engine::Vec3 point);
  void PlayDoubleAwaredEffects();
  virtual void DieDispose();
  /// Takes it out of the fight, and tells the player and the director. Does nothing the second time.
  void ReportKill();
  void RecallProjectile();

  /// A point up to `spread` of its parent's units from the marker, along each positive axis.
  engine::Vec3 Scattered(const engine::Object& marker, int spread) const;
  bool Is(DBEnemy kind) const { return EnemyId == static_cast<int>(kind); }
  bool HasAbilityPending(SpecialEnemy ability) const;

  /// From its birth until it is pooled.
  bool isBorn = false;

 private:
  void Enabled() override;
  void Disabled() override;

  engine::Routine Hatch(engine::Vec3 place, bool isHeralded);
  void SummonPlot();
  void EndEntrance(AnimatorType clip);
  void StartWaiting();
  void StartCure();
  engine::Routine EndHindrance(float seconds);

  void BreakArm(const engine::Ref<engine::SkinnedMeshRenderer>& arm, AnimatorType blow,
                const std::string& tag);
  void StartDying();
  AnimatorType DeathClip() const;
  void CleanUp();

  engine::Routine Shoot(std::function<void()> delegate, bool IsRock);
  engine::Routine ThrowSummons(std::function<void(const engine::Ref<engine::Object>&)> delegate);
  void LoadProjectile();
  void SpinProjectile();

  engine::Ref<engine::SoundSource> loopAudioSource;
  /// Where summon throws are aimed from, in its parent's space.
  engine::Vec3 Exitvector3;
  bool IsActiva = false;
  /// The stun's or the slow's animation has been started.
  bool SkillisActive = false;
  bool isDying = false;
};

}  // namespace game
