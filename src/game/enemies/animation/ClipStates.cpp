/*
 * Keeps an enemy's clips going outside its timed attacks: idling, moving, sleeping, reeling,
 * roaring and dying. OnStart fades into the state's clip once Enter agrees, and OnUpdate decides
 * at each tick whether to fade to it again.
 */
#include "game/enemies/animation/ClipStates.h"

#include "engine/core/Random.h"

namespace game {
namespace {

constexpr float kSnapFade = 0.1f;
constexpr int kLongestRoarPause = 4;

}  // namespace

void AniIdle::OnStart() {
  if (!Enter()) return;
  Fade(Aniname == AnimatorType::Idle_4 || Aniname == AnimatorType::Idle_5 ? kSnapFade : kQuickFade);
}

void AniIdle::OnUpdate() {
  if (Animation.IsPlaying()) return;
  SetdefaultSpeed();
  Fade(kQuickFade);
}

void AniWeaponIdel::OnUpdate() {
  if (Animation.IsPlaying()) Fade();
}

void AniWalk::OnUpdate() {
  // Asks about its own clip, so the walk also takes over from a different clip that is still
  // playing.
  if (!zombie.IsPlaying(Aniname)) Fade();
}

void Anisleep5::OnStart() {
  if (Enter()) Fade(kQuickFade);
}

void Anisleep5::OnUpdate() {
  if (!Animation.IsPlaying()) Fade();
}

void AniJitui::OnStart() {
  // A second knock-back during the first lets the running clip finish instead of restarting it.
  const bool isReeling = Aniname == AnimatorType::Jitui_1 && zombie.IsPlaying(Aniname);
  if (Enter() && !isReeling) Fade(kQuickFade);
}

void AniHit::OnStart() {
  if (Enter()) Fade(kQuickFade);
}

void AniHit::OnUpdate() {
  if (Animation.IsPlaying()) Fade(kQuickFade);
}

void AniDeath_From_Stroke::OnStart() {
  if (Enter()) Fade(0);
}

void AniDeath_From_Stroke::OnUpdate() {
  if (Animation.IsPlaying()) Fade(0);
}

void AniShot::OnStart() {
  if (Enter()) Roar();
}

void AniShot::OnUpdate() {
  // The pause counts from the start of the roar. After a clip of 3 seconds, a waitTime of 4 leaves
  // a gap of 1 second, and a waitTime of 2 leaves none.
  if (!Animation.IsPlaying() && Elapsed() > waitTime) Roar();
}

void AniShot::Roar() {
  RestartClock();
  Fade(kQuickFade);
  waitTime = static_cast<float>(engine::Random::Between(0, kLongestRoarPause));
}

}  // namespace game
