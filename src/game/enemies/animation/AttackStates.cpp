/*
 * Decides when an enemy strikes and which clip it plays for the blow. OnStart plays the first one,
 * and OnUpdate compares the time elapsed with the current period, then either strikes again or
 * queues an idle clip. Striking restarts the clock, and the period is usually redrawn with it.
 * Freezing lengthens the period, as read at the time of the blow or, for crawlers, at each tick.
 */
#include "game/enemies/animation/AttackStates.h"

#include "engine/core/Random.h"
#include "game/enemies/animation/AniBank.h"

namespace game {
namespace {

using engine::Random;

constexpr std::string_view kBlows[] = {"Attack_M_1", "Attack_L_1", "Attack_R_1",
                                       "Attack_M_2", "Attack_L_2", "Attack_R_2"};
/// Every period is lengthened by up to this many seconds, so that a crowd does not strike in step.
constexpr float kPeriodSpread = 2;
constexpr float kSlowedBlowPeriod = 1.8f;
constexpr float kSlowedPeriod = 2;
// Index(10) is compared with this, so 0 to 5 lead to a charge.
constexpr int kChargesInTen = 6;

std::span<const AnimatorType> SwingsOf(int weaponId) {
  using enum AnimatorType;
  // Static, because the returned span points into this table and has to stay valid after the call.
  static constexpr std::pair<int, std::array<AnimatorType, 3>> kSwings[] = {
      {500004, {AttackCddft_M_1, AttackCddft_R_1, AttackCddft_L_1}},
      {500005, {Attackfz_M_1, Attackfz_R_1, Attackfz_L_1}},
      {500006, {Attacklyb_M_1, Attacklyb_R_1, Attacklyb_L_1}}};
  for (const auto& [id, swings] : kSwings) {
    if (id == weaponId) return swings;
  }
  return {};
}

}  // namespace

// Keeps the blows that the model has. The list may end up empty, in which case Strike plays the
// voice and no clip.
AniAttack::AniAttack(ZombiesBasic& zombie, AnimatorType key) : FsmBase(zombie, key) {
  for (const std::string_view blow : kBlows) {
    if (Animation.Find(blow)) attackAni.push_back(blow);
  }
}

void AniAttack::OnStart() {
  if (Enter()) Strike(kQuickFade);
}

void AniAttack::OnUpdate() {
  if (Elapsed() > time && !zombie.IsPlaying(Aniname) && !attackAni.empty()) {
    Strike(engine::ClipPlayer::kDefaultFade);
  } else {
    Animation.Queue(ClipName(IdelanimatorType));
  }
}

void AniAttack::Strike(float fadeSeconds) {
  zombie.PlayVoice(zombie.heroesData.attack);
  if (!attackAni.empty()) Animation.CrossFade(Random::Pick(attackAni), fadeSeconds);
  const std::vector<AnimatorType>& idles = zombie.aniBank->IdelAni;
  if (!idles.empty()) IdelanimatorType = Random::Pick(idles);
  RestartClock();
  time = RandomAttackTime();
}

float AniAttack::RandomAttackTime() const {
  // With an AttackTime of 2 the period is 2 to 4 seconds, or 3.6 to 5.6 while frozen.
  return zombie.heroesData.AttackTime * (IsFrozen() ? kSlowedBlowPeriod : 1) +
         Random::Range(0.f, kPeriodSpread);
}

AniWeaponAttack::AniWeaponAttack(ZombiesBasic& zombie, AnimatorType key)
    : AniAttack(zombie, key),
      attackAni(SwingsOf(zombie.heroesData.WeaponID)),
      idel(ClipOr(zombie.heroesData.weaponIdel, zombie.aniBank->idel)),
      ColliAction(zombie.CollideMove()) {
  // Aniname is what PickSwing falls back on when the weapon has no set of swings.
  if (attackAni.empty()) Aniname = ClipOr(zombie.heroesData.weaponAttack, key);
}

void AniWeaponAttack::OnStart() {
  if (!Enter()) return;
  // CollideMove may have given an empty function, which must not be called. The charge can only
  // open the attack; later blows are swings.
  if (ColliAction && Random::Index(10) < kChargesInTen) {
    ColliAction();
  } else {
    zombie.CrossFade(PickSwing());
  }
  BeginPeriod();
}

void AniWeaponAttack::OnUpdate() {
  if (Elapsed() <= time) return Animation.Queue(ClipName(idel), kQuickFade);
  zombie.CrossFade(PickSwing());
  BeginPeriod();
  // Periods after the first get up to 2 more seconds. With an AttackTime of 2, unfrozen, the first
  // lasts 2 to 4 seconds and later ones 2 to 6.
  time += static_cast<float>(Random::Between(0, 2));
}

AnimatorType AniWeaponAttack::PickSwing() const {
  return attackAni.empty() ? Aniname : attackAni[Random::Index(attackAni.size())];
}

void AniWeaponAttack::BeginPeriod() {
  zombie.PlayVoice(DBMusic::dunpiaAttack_a);
  RestartClock();
  time = RandomAttackTime();
}

void AniCrawlAttack::OnStart() {
  if (Enter()) Fade();
}

void AniCrawlAttack::OnUpdate() {
  // Has no random part, unlike the other attacks.
  if (Elapsed() > zombie.heroesData.AttackTime * (IsFrozen() ? kSlowedPeriod : 1)) {
    Fade();
    RestartClock();
  }
  Animation.Queue(ClipName(AniBankBasic::CrawlIdel));
}

void LongAttack::OnStart() {
  if (Enter()) PlayAni();
}

void LongAttack::OnUpdate() {
  if (Elapsed() > time) {
    PlayAni();
  } else if (!Animation.IsPlaying()) {
    Animation.Queue(ClipName(zombie.aniBank->idel));
  }
}

void LongAttack::PlayAni() {
  const ZombiesData& row = zombie.heroesData;
  zombie.PlayVoice(row.attack);
  const bool lostThrowingArm =
      row.LongAttackAni == AnimatorType::Yuanchenggongji_01 && zombie.attackState.AttackR;
  // Without the clip its event does not fire, so nothing is thrown. The voice and the clock go on
  // as usual.
  if (!lostThrowingArm) zombie.CrossFade(row.LongAttackAni);
  RestartClock();
  time = row.AttackTime * (IsFrozen() ? kSlowedPeriod : 1) + Random::Range(0.f, kPeriodSpread);
}

}  // namespace game
