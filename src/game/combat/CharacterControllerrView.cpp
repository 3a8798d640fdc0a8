/*
 * Plays the player's screen reactions: a camera shake, a dazzle and a fading hit image. Each keeps
 * its tween in a member and kills the earlier one first, so that two never write the same value at
 * once.
 */
#include "engine/tween/Tweens.h"
#include "game/combat/CharacterControllerr.h"

namespace game {
namespace {

constexpr int kShakeVibrato = 10;
constexpr float kDazzleSeconds = 0.06f, kRecoverSeconds = 3;
constexpr engine::Color kNeutralWhite = engine::Color::FromBytes(128, 128, 128);

}  // namespace

void CharacterControllerr::BoomShake(float seconds, float strength, float random) {
  // From level: what an interrupted shake leaves over would set the sights off for good.
  const auto level = [this] { FpsCamera->Owner().SetLocalEuler({}); };
  tweenBoom.Kill();
  level();
  tweenBoom = tween::ShakeRotation(FpsCamera, strength, seconds, kShakeVibrato, random).OnComplete(level);
}

void CharacterControllerr::FlashEffect() {
  const Ref<engine::WhiteBalanceEffect> effect = FpsCamera->Owner().Get<engine::WhiteBalanceEffect>();
  const auto fade = [effect](engine::Color white, float seconds) {
    return tween::To(
        effect, [effect] { return effect->white; }, [effect](engine::Color now) { effect->white = now; },
        white, seconds);
  };
  // The member holds whichever phase is running, since the completion below stores the second fade
  // in it. A new flash therefore stops either one, and starts from the white reached so far.
  flassTween.Kill();
  effect->SetEnabled(true);
  flassTween = fade(engine::Color::Clear(), kDazzleSeconds).OnComplete([this, effect, fade] {
    flassTween = fade(kNeutralWhite, kRecoverSeconds).OnComplete([effect] { effect->SetEnabled(false); });
  });
}

void CharacterControllerr::BeFarHit() {
  farHitFade.Kill();
  // An earlier fade leaves the image partly or wholly transparent, so it has to be opaque again
  // before it is shown.
  FarBeHitImage->color = engine::Color::White();
  engine::Show(FarBeHitImage);
  farHitFade = tween::Fade(FarBeHitImage, 0, 1).OnComplete([this] { engine::Hide(FarBeHitImage); });
}

}  // namespace game
