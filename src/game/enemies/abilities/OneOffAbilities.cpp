/*
 * Holds the abilities that an enemy uses once: blowing up, dashing, shielding, kneeling, crawling,
 * splitting and emerging. OnStart changes the enemy's state, health or gait and starts the
 * effects. Abilities with a longer course stay Active until a timer or OnUpdate moves them to
 * Exit. Clips that AniCut must not replace are faded in between FsmCom's OnStop and OnExit.
 */
#include "game/enemies/abilities/OneOffAbilities.h"

#include "engine/core/Time.h"
#include "game/enemies/abilities/HitState.h"
#include "game/enemies/animation/AniBank.h"
#include "game/enemies/animation/FsmCom.h"

namespace game {
namespace {

constexpr float kKneelingFade = 0.1f;

}  // namespace

void SpecialDestruction::OnStart() {
  // AniCut finds the die state and runs StartDying, where DeathClip picks the clip for
  // Destruction.
  zombie.MarkDead();
  zombie.SetNewMethod(false);
  PlayEffect(zombie.ParticleSystem_destruction);
  zombie.PlayVoice(DBMusic::Grenade_Explosion);
  zombiesSpecialStaet = State::Exit;
}

void SpecialDash::OnStart() {
  const AnimatorType roar = zombie.IsBoss() ? zombie.aniBank->Dash : zombie.aniBank->Shot;
  // Changes the gait for good, so GaitSpeed returns RunSpeed once the roar is over.
  zombie.MovezombieState = ZombieState::Run;
  if (zombie.HasClip(roar)) zombie.FsmCom->CutAniPlay(roar);
  zombie.FsmCom->OnExit();
  zombie.PlayVoice(DBMusic::rage_a);
  zombiesSpecialStaet = State::Active;
  // HitState waits for this Exit before it ends its own reaction.
  zombie.After(zombie.ClipLength(roar), [this] { zombiesSpecialStaet = State::Exit; });
}

void SpecialInvincible::OnStart() {
  // The ability itself is finished at once; the protection lies in M_hit, and the effects last
  // until OnExit.
  zombiesSpecialStaet = State::Exit;
  zombie.M_hit = ZombieState::Invincible;
  if (zombie.currentState != ZombieState::Attack) zombie.currentState = ZombieState::One;
  zombie.PlayEffects(true);
  OnCooling();
}

void SpecialInvincible::OnExit() {
  SpecialBasic::OnExit();
  zombie.PlayEffects(false);
}

void SpecialResurgence::OnStart() {
  zombiesSpecialStaet = State::Active;
  // A second full bar: while the enemy kneels, GetIsDie measures damage against this one and not
  // against m_Hp.
  zombie.ResurgenceHp = zombie.heroesData.Hp;
  CurrStaet = std::exchange(zombie.m_ZombieState, ZombieState::Resurgence);
  PlayEffect(zombie.ParticleSystem_Resurgence);
  zombie.FsmCom->OnStop();
  zombie.CrossFade(AniBank::Daijidunxia);
  zombie.FsmCom->OnExit();
  zombie.PlayVoice(DBMusic::dunxia_a);
  zombie.LoopAudio(DBMusic::fuhuo_a, true);
}

void SpecialResurgence::OnUpdate() {
  // Healing waits until the enemy has finished kneeling down.
  if (zombie.IsPlaying(AniBank::Daijidunxia)) return;
  const ZombiesData& row = zombie.heroesData;
  zombie.m_NavMeshAgent->speed = 0;
  AddTime += engine::Time::kPhysicsStep;
  // With a CollingTime of 4 seconds and a health of 200, a step of 0.02 seconds restores 1 point.
  // Either full time or full health ends the kneeling.
  zombie.m_Hp += engine::Time::kPhysicsStep / row.CollingTime * row.Hp;
  if (AddTime >= row.CollingTime || zombie.m_Hp >= row.Hp) {
    Rise();
  } else if (!zombie.IsPlaying(AniBank::AwaitResurgence)) {
    zombie.CrossFade(AniBank::AwaitResurgence, kKneelingFade);
  }
}

void SpecialResurgence::Rise() {
  zombie.FsmCom->CutAniPlay(AniBank::Resurgence);
  // Brings back the state saved by OnStart. Setting currentState to One and releasing IsLock lets
  // even an interrupted attack start again.
  zombie.m_ZombieState = CurrStaet;
  zombie.currentState = ZombieState::One;
  // The last step can overshoot or fall short, so the health is set to exactly full.
  zombie.m_Hp = zombie.heroesData.Hp;
  zombie.ResurgenceHp = 0;
  zombie.IsLock = false;
  zombie.StopLoopAudio();
  // Removes the last entry, so this ability must still be at the end of the list.
  zombie.SpecialEnemyList.pop_back();
  zombiesSpecialStaet = State::Exit;
  OnExit();
}

void SpecialResurgence::OnExit() { PlayEffect(zombie.ParticleSystem_Resurgence, false); }

void SpecialCrawl::OnStart() {
  zombiesSpecialStaet = State::Active;
  // Ends a flinch first, so that its timer does not run on into the fall.
  zombie.HitState->OnExit();
  zombie.ResurgenceHp = zombie.heroesData.Hp;
  // From here IsCrawling is true: stuns are refused, and attack and death use their crawling
  // clips.
  zombie.MovezombieState = ZombieState::Crawl;
  zombie.FsmCom->OnStop();
  zombie.CrossFade(AniBank::Daijipaxia);
  zombie.FsmCom->OnExit();
}

void SpecialCrawl::OnUpdate() {
  if (zombie.IsPlaying(AniBank::Daijipaxia)) return;
  zombiesSpecialStaet = State::Exit;
  zombie.SpecialEnemyList.pop_back();
  zombie.AniCut();
}

void SpecialFission::OnStart() {
  // The split comes later: DeathClip picks the Fission clip, and the kill is reported after its
  // length.
  zombie.MarkDead();
  zombie.FsmCom->OnExit();
}

void SpecialSnake::OnStart() {
  zombie.FsmCom->OnStop();
  zombie.FsmCom->OnExit();
  zombie.m_ZombieState = ZombieState::Born;
  PlayEffect(zombie.ParticleSystem_Born);
  zombie.CrossFade(AniBank::Born);
}

void SpecialSnake::OnExit() { PlayEffect(zombie.ParticleSystem_Born, false); }

}  // namespace game
