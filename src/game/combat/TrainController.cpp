/*
 * Runs the object from its starting place to `LastPos`, again and again.
 */
#include "game/combat/TrainController.h"

#include "engine/audio/SoundSource.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

constexpr float kRunSeconds = 12;
constexpr float kSecondsBetweenTrains = 50;

}  // namespace

void TrainController::Fields(engine::FieldVisitor& field) { VISIT_FIELDS(field, LastPos); }

engine::Routine TrainController::Move() {
  const engine::Vec3 InitPos = Owner().LocalPosition();
  for (;;) {
    Owner().SetLocalPosition(InitPos);
    Owner().Get<engine::SoundSource>()->Play();
    tween::LocalMove(this, LastPos->LocalPosition(), kRunSeconds).Linear();
    // The wait covers the run as well: after 12 seconds of travel the train stands at the end for
    // 38, then is set back to the start.
    co_await engine::Seconds(kSecondsBetweenTrains);
  }
}

}  // namespace game
