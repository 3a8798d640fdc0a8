/*
 * Throws an enemy's projectile and brings it back. LoadProjectile moves it from the enemy to the
 * enemy's parent and sets it at StartPos; a coroutine then flies it, plays the impact, calls the
 * delegate on landing and, after a wait, puts it back at StartPos. Shoot flies straight at
 * AttackPoint, while ThrowSummons follows an arc to a random landing place. Both run under the one
 * name kFlight, as they share the same projectile object. RecallProjectile makes it a child of the
 * enemy again.
 */
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioMananger.h"
#include "game/enemies/ZombiesBasic.h"

// Projectiles fly in world space, since a dying owner takes its projectile back in mid-air.
namespace game {
namespace {

using engine::Ease;
using engine::Object;
using engine::Random;
using engine::Ref;
using engine::Vec3;

constexpr char kFlight[] = "Flight";
constexpr float kShotSeconds = 0.4f;
constexpr float kReturnSeconds = 3;
constexpr float kSpinPerFrame = 20;
constexpr float kRiseSeconds = 0.07f;
constexpr float kFallSeconds = 0.13f;
// Scales the local start position to get the peak: a start at height 90 gives a peak at 150.
constexpr float kArcFactor = 5.f / 3;
constexpr float kSplitSeconds = 2;
// In the units of the enemy's parent.
constexpr int kShotSpread = 50;
constexpr float kLandingHeight = 70;

/// Four times in five it is negative, which is towards the fort.
float ThrowReach() {
  const float sign = Random::Index(5) == 0 ? 1 : -1;
  return sign * Random::Range(500.f, 1000.f);
}

}  // namespace

void ZombiesBasic::LoadAttackEffects(std::function<void()> delegate, bool IsRock) {
  PlayVoice(heroesData.EffectsAudio);
  Restart(kFlight, Shoot(std::move(delegate), IsRock));
}

// The delegate is taken by value, so the coroutine keeps its own copy after LoadAttackEffects has
// returned.
engine::Routine ZombiesBasic::Shoot(std::function<void()> delegate, bool IsRock) {
  LoadProjectile();
  if (!IsRock) PlayEffect(m_ParticleSystemEffects);
  if (IsRock && MeshRenderer) MeshRenderer->SetEnabled(true);
  // The target is fixed at launch and does not follow AttackPoint, which must be set before the
  // throw.
  const Vec3 target = Scattered(*AttackPoint, kShotSpread);
  co_await tween::Move(m_ParticleSystem, target, kShotSeconds).Easing(Ease::InCubic).OnUpdate([this] {
    SpinProjectile();
  });

  if (heroesData.explode != DBMusic::One) {
    AudioMananger::GetAudioMananger().PalyerEmenySoundPlay(heroesData.explode, 1, m_ParticleSystem);
  }
  // A rock has no trail, and its impact in that field instead.
  PlayEffect(m_ParticleSystemEffects, IsRock);
  if (!IsRock) PlayEffect(m_ShotParticleSystemEffects);
  if (MeshRenderer) MeshRenderer->SetEnabled(false);
  // Called at the impact, ahead of the wait below, so the hit does not depend on how long the
  // effect lasts.
  delegate();

  const auto& impact = m_ShotParticleSystemEffects;
  // The impact effect is read just for a throw that is not a rock. A startDelay of 0.2 and a
  // lifetime.y of 1.5 give a wait of 1.7 seconds, so the projectile stays put while the effect
  // plays.
  co_await engine::Seconds(IsRock ? kReturnSeconds : impact->startDelay + impact->lifetime.y);
  m_ParticleSystem->SetPosition(StartPos->Position());
}

void ZombiesBasic::LoadAttackEffectsZhaohuan(std::function<void(const Ref<Object>&)> delegate) {
  Restart(kFlight, ThrowSummons(std::move(delegate)));
}

engine::Routine ZombiesBasic::ThrowSummons(std::function<void(const Ref<Object>&)> delegate) {
  const Ref<Object> field = Owner().Parent(), projectile = m_ParticleSystem;
  // This must come before LoadProjectile, which makes field the parent. A projectile that is
  // already there keeps the Exitvector3 of its earlier throw.
  if (projectile->Parent() != field) {
    Exitvector3 = field->ToLocal(shadowTexture->Owner().Position()) + engine::kUp * kLandingHeight;
  }
  // The two horizontal axes draw separately. A direction of (0.6, 0, 0.8) with a reach of (-500,
  // 1, -1000) shifts the landing by (-300, 0, -800).
  const Vec3 reach{ThrowReach(), 1, ThrowReach()};
  const Vec3 landing = field->ToWorld(Exitvector3 + engine::Normalized(Exitvector3) * reach);

  LoadProjectile();
  PlayEffect(m_ParticleSystemEffects);
  // Read after LoadProjectile, so that the flight begins at StartPos and LocalPosition is measured
  // in field.
  const Vec3 start = projectile->Position();
  const float peak = field->ToWorld(projectile->LocalPosition() * kArcFactor).y;
  constexpr float kSeconds = kRiseSeconds + kFallSeconds;
  // The value runs evenly from 0 to 0.2, so it equals the seconds elapsed. At 0.07 the projectile
  // is 35 percent of the way across and at its peak; from there it falls to the landing height.
  co_await tween::Value(projectile, 0, kSeconds, kSeconds, [=, this](float time) {
    Vec3 place = engine::Lerp(start, landing, time / kSeconds);
    place.y = time < kRiseSeconds
                  ? engine::Lerp(start.y, peak, Eased(Ease::OutCubic, time / kRiseSeconds))
                  : engine::Lerp(peak, landing.y, Eased(Ease::InSine, (time - kRiseSeconds) / kFallSeconds));
    projectile->SetPosition(place);
    SpinProjectile();
  }).Linear();

  projectile->SetLocalEuler({});
  PlayEffect(m_ParticleSystemEffects, false);
  PlayEffect(m_ShotParticleSystemEffects);
  delegate(projectile);
  co_await engine::Seconds(kReturnSeconds);
  projectile->SetPosition(StartPos->Position());
}

// The delegate runs before this returns, so a reference to it is enough. The body is hidden at
// once, but recycling waits two seconds so that the split effect can still be seen.
void ZombiesBasic::SummonFission(const std::function<void()>& delegate) {
  PlayEffect(m_ParticleSystemEffects);
  body->SetActive(false);
  SetshadowTexture(false, 0);
  if (heroesData.CommonID != 0) delegate();
  RecycleAfter(kSplitSeconds);
}

// Each axis gets its own offset from 0 to 49. An offset of 20 under a parent scaled to 0.5 becomes
// 10 in world space.
Vec3 ZombiesBasic::Scattered(const Object& marker, int spread) const {
  const Vec3 offset{Random::Index(spread), Random::Index(spread), Random::Index(spread)};
  return marker.Position() + offset * Owner().Parent()->WorldScale();
}

void ZombiesBasic::LoadProjectile() {
  // Old tweens go first, or one still running could pull the projectile away from StartPos.
  engine::Tween::KillAll(*m_ParticleSystem);
  m_ParticleSystem->SetParent(Owner().Parent());
  m_ParticleSystem->SetPosition(StartPos->Position());
}

void ZombiesBasic::SpinProjectile() { m_ParticleSystem->Rotate(m_ParticleSystem->Forward() * kSpinPerFrame); }

void ZombiesBasic::RecallProjectile() {
  // An enemy without a projectile has nothing to take back.
  if (m_ParticleSystem) m_ParticleSystem->SetParent(Owner());
}

}  // namespace game
