/*
 * Holds what all enemies share: finding the parts of a body, switching them, and playing its
 * effects, sounds and clips. ActiveGetComment has to run before the rest, since the other methods
 * use the parts it finds. Parts that not every body has stay empty and are tested where they are
 * used. Clips are addressed by the name that ClipName gives for an AnimatorType.
 */
#include "game/enemies/ZombiesBasic.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioMananger.h"
#include "game/enemies/Weapon.h"
#include "game/enemies/abilities/HitState.h"
#include "game/enemies/abilities/SpecialZombiesBasicMananger.h"
#include "game/enemies/animation/AniBank.h"
#include "game/enemies/animation/AniEvent.h"
#include "game/enemies/animation/FsmCom.h"
#include "game/hub/MediumManager.h"

namespace game {
namespace {

constexpr float kBloodScale = 15;
constexpr float kShadowAlpha = 122.f / 255;
constexpr float kShadowFadeInSeconds = 0.5f;

// Both parameters are taken by value, so the routine's frame keeps the action alive through the
// wait.
engine::Routine Later(float seconds, std::function<void()> action) {
  co_await engine::Seconds(seconds);
  action();
}

}  // namespace

void PlayEffect(const engine::Ref<engine::ParticleSystem>& effect, bool play) {
  if (effect) play ? effect->Play() : effect->Stop();
}

// Defined here because the header just declares the types behind its unique_ptr members, and
// destroying those needs the complete types.
ZombiesBasic::ZombiesBasic() = default;
ZombiesBasic::~ZombiesBasic() = default;

void ZombiesBasic::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, ParticleSystem_BaoTou, ParticleSystem_InvincibleEffects, ParticleSystem_Cure,
               ParticleSystem_Resurgence, ParticleSystem_Born, sliderHp, StartPos, m_ParticleSystem,
               m_ParticleSystemEffects, m_ShotParticleSystemEffects, MeshRenderer, IsSpecialZombies);
}

void ZombiesBasic::ActiveGetComment() {
  const engine::Object& root = Owner();
  m_NavMeshAgent = root.Get<engine::NavAgent>();
  m_Animator = root.GetBelow<engine::ClipPlayer>();
  ParticleSystem = root.Get<engine::ParticleSystem>("掉血2");
  ParticleSystem->Owner().SetLocalScale(kBloodScale);
  DoubleAwaredEffects = root.Get<engine::ParticleSystem>("炸金币");
  aniEvent = root.GetBelow<AniEvent>();
  aniEvent->m_OnDrawGizmos();
  shadowTexture = root.Get<engine::SpriteRenderer>("shadowTexture");
  if (Hub().Zombie_Shadow) shadowTexture->material = *Hub().Zombie_Shadow;

  head = root.Get<engine::SkinnedMeshRenderer>("jiangshi/body/head");
  // Each lookup depends on the one before, so a body without a head has no arms here either, and
  // BreakArm or SetNewMethod may meet empty handles.
  if (head) armL = root.Get<engine::SkinnedMeshRenderer>("jiangshi/body/Leg_L");
  if (armL) armR = root.Get<engine::SkinnedMeshRenderer>("jiangshi/body/Leg_R");
  body = root.Find("jiangshi");
  ParticleSystem_destruction = root.Get<engine::ParticleSystem>("自爆僵尸");
  if (ParticleSystem_destruction) MeshBody = body->Find("body");
  // Set last: Enabled ignores an activation until the parts have been found.
  IsActiva = true;
}

void ZombiesBasic::After(float seconds, std::function<void()> action) {
  Run(Later(seconds, std::move(action)));
}

void ZombiesBasic::Active(bool isTrueOrFalse) {
  Owner().Get<engine::BoxCollider>()->SetEnabled(isTrueOrFalse);
  m_NavMeshAgent->SetEnabled(isTrueOrFalse);
}

bool ZombiesBasic::HasAbilityPending(SpecialEnemy ability) const {
  return std::ranges::count(SpecialEnemyList, ability) > 0;
}

void ZombiesBasic::SetshadowTexture(bool IsActive, float time) {
  // An older fade is ended first, or two tweens would pull at the same alpha. The time applies to
  // fading out; fading in takes kShadowFadeInSeconds whatever is passed.
  engine::Tween::KillAll(shadowTexture->Owner());
  tween::Fade(shadowTexture, IsActive ? kShadowAlpha : 0, IsActive ? kShadowFadeInSeconds : time);
}

void ZombiesBasic::SetNewMethod(bool isopen) {
  for (const auto& part : {head, armL, armR}) {
    if (part) part->SetEnabled(isopen);
  }
  body->SetActive(isopen);
  if (MeshBody) MeshBody->SetActive(isopen);
}

void ZombiesBasic::PenHuo(bool trueOrFalse) { PlayEffect(ParticleSystem_Resurgence, trueOrFalse); }

void ZombiesBasic::PlayEffects(bool FalseOrTrue) {
  PlayEffect(ParticleSystem_InvincibleEffects, FalseOrTrue);
}

void ZombiesBasic::PlayVoice(DBMusic sound) {
  if (sound != DBMusic::One) AudioMananger::GetAudioMananger().PalyerEmenySoundPlay(sound, 1, Owner());
}

void ZombiesBasic::LoopAudio(DBMusic dBMusic, bool IsPlay) {
  // DBMusic::One stands for no sound, here as in PlayVoice.
  if (dBMusic == DBMusic::One) return;
  AudioMananger& audio = AudioMananger::GetAudioMananger();
  if (!loopAudioSource) loopAudioSource = audio.PlayLoopAudio(dBMusic, Owner(), 1);
  if (!loopAudioSource) return;
  // The source is reused for later loops, and its object's name tells which sound it holds. It is
  // switched when another one is asked for.
  if (loopAudioSource->Owner().Name() != engine::NameOf(dBMusic))
    audio.CutLoopAudio(dBMusic, *loopAudioSource);
  // False does not silence a loop that is running; StopLoopAudio does that.
  if (IsPlay) loopAudioSource->Play();
}

void ZombiesBasic::StopLoopAudio() {
  if (loopAudioSource) loopAudioSource->Stop();
}

bool ZombiesBasic::HasClip(AnimatorType clip) const { return m_Animator->Find(ClipName(clip)) != nullptr; }

bool ZombiesBasic::IsPlaying(AnimatorType clip) const { return m_Animator->IsPlaying(ClipName(clip)); }

float ZombiesBasic::ClipLength(AnimatorType clip) const {
  const engine::ClipState* state = m_Animator->Find(ClipName(clip));
  // A missing clip has length 0, so a wait based on it is over almost at once instead of failing.
  return state ? state->Length() : 0;
}

void ZombiesBasic::CrossFade(AnimatorType clip, float seconds) {
  m_Animator->CrossFade(ClipName(clip), seconds);
}

}  // namespace game
