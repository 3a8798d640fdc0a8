/*
 * Flies the helicopter away as soon as it starts: the propeller turns endlessly while, after a
 * second's hover, the sound fades and the body moves off. Both last four seconds, so it falls
 * silent as it is hidden, five seconds after the start.
 */
#include "game/combat/HelicopterController.h"

#include "engine/audio/SoundSource.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "game/data/SaveData.h"

namespace game {
namespace {

constexpr float kHoverSeconds = 1;
constexpr float kFlightSeconds = 4;
constexpr float kAwayX = 30000, kAwayZ = -13000;

}  // namespace

void HelicopterController::Fields(engine::FieldVisitor& field) { VISIT_FIELDS(field, Propeller); }

void HelicopterController::Started() {
  const engine::Ref<engine::SoundSource> Audio = Owner().Get<engine::SoundSource>();
  // Set before the fade is made, which takes this as its starting value; when muted, it runs from
  // 0 to 0.
  Audio->volume = Save().AudioMute ? 0 : 1;
  tween::Spin(Propeller, {0, 0, 50}, 0.1f).Linear().Loops(engine::Tween::kForever, engine::Loop::Incremental);

  tween::Value(this, Audio->volume, 0, kFlightSeconds, [Audio](float volume) {
    Audio->volume = volume;
  }).Delay(kHoverSeconds);
  // Keeping the present height makes the flight level.
  tween::LocalMove(this, {kAwayX, Owner().LocalPosition().y, kAwayZ}, kFlightSeconds)
      .Delay(kHoverSeconds)
      .OnComplete([this] { engine::Hide(this); });
}

}  // namespace game
