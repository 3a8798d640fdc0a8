#include "engine/tween/Tweens.h"
#include "game/combat/CharacterControllerr.h"

namespace game {
namespace {

using engine::Object;
using engine::Ref;
using engine::Vec3;

constexpr float kRollLoss = 0.001f;
constexpr float kLevelSeconds = 0.1f;
constexpr int kRecoveryFrames = 10;
constexpr float kCrosshairSeconds = 0.3f;
/// An arm's distance from the middle for each unit of `TargetMoveIndex`.
constexpr float kCrosshairStep = 0.003f;
const std::array<Vec3, 4> kArmDirections{{{-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}}};

/// Rolls it at once, and eases it level again. Pitch and yaw stay free for an explosion's shake.
void Roll(const Ref<Object>& object, float degrees) {
  const auto set = [object](float roll) {
    const Vec3 euler = object->LocalEuler();
    object->SetLocalEuler({euler.x, euler.y, roll});
  };
  set(degrees);
  tween::Value(object, degrees, 0, kLevelSeconds, set);
}

}  // namespace

void CharacterControllerr::Turn(Vec3 degrees) { Owner().SetLocalEuler(Owner().LocalEuler() + degrees); }

void CharacterControllerr::KickUp() {
  // During a recovery only the part that was undone comes back, so a burst does not climb.
  Turn({YRealMove != 0 ? YRealMove : handling.Ymove, 0, 0});
  YRealMove = 0;
  FireMore = false;
  kickToUndo = true;
}

void CharacterControllerr::CameraShake() {
  const float a = std::max(handling.targetA - kRollLoss, 0.f) * index;
  index = -index;
  if (IsZoom) {
    Roll(FpsCamera->Owner(), a);
    Roll(NowWeapon, handling.WeaponShakeIndex);
    FpsCamera->fieldOfView = std::min(handling.targetB + 0.02f, kZoomedView);
  } else {
    Roll(FpsCamera->Owner(), a * 0.25f);
    Roll(NowWeapon, handling.WeaponShakeIndex * 0.5f);
    SetTargetMove(handling.TargetMoveIndex);
    FpsCamera->fieldOfView = std::min(handling.targetC + 0.01f, kNormalView);
  }
  CameraStopShake();
}

void CharacterControllerr::CameraStopShake() {
  Restart("waitToRecoverTweenMove", waitToRecoverTweenMove());
  if (IsZoom && status != Status::reload) {
    FpsCamera->fieldOfView = kZoomedView;
  } else {
    SetZoomDeepth(kNormalView, kZoomSeconds);
  }
  xadd = 0;
}

engine::Routine CharacterControllerr::waitToRecoverTweenMove() {
  FireMore = true;
  const float step = handling.Ymove / kRecoveryFrames;
  co_await engine::NextFrame();
  // A reload or a zoom starts the recovery too. Only a kick is undone, and only once, or the view would
  // sink a little with each of them.
  for (int frame = 0; frame < kRecoveryFrames && kickToUndo && YRealMove > handling.Ymove; ++frame) {
    Turn({-step, 0, 0});
    YRealMove = std::max(YRealMove + step, handling.Ymove);
    co_await engine::NextFrame();
  }
  YRealMove = 0;
  kickToUndo = false;
}

void CharacterControllerr::SetTargetMove(float moveIndex) {
  for (int i = 0; i < std::ssize(kArmDirections); ++i) {
    const Ref<Object> arm = TargetCanvas->Child(i);
    TargetMoveTween[i].Kill();
    arm->SetLocalPosition(kArmDirections[i] * (moveIndex * kCrosshairStep));
    TargetMoveTween[i] = tween::LocalMove(arm, TargetObjPos[i], kCrosshairSeconds).Linear();
  }
}

}  // namespace game
