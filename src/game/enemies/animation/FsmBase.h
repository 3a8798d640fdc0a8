#pragma once

#include "game/enemies/ZombiesBasic.h"
#include "game/enemies/animation/ClipName.h"

namespace game {

/// A state of an enemy's animation: it starts one clip and keeps it going.
class FsmBase {
 public:
  FsmBase(ZombiesBasic& zombie, AnimatorType clip);
  virtual ~FsmBase() = default;

  /// Also called when the state is requested while it is current.
  virtual void OnStart() = 0;
  virtual void OnUpdate() {}
  void OnExit();

  /// Slowed, or at its own speed.
  void SetPlaySpeed(bool trueOrFalse);
  /// Freezes the body in its pose, and lets it go again.
  void SetAniMinus();
  void SetdefaultSpeed();

  float aniSpeed = 1;
  /// Null when the model has no clip named like the state's key.
  engine::ClipState* Aniinfo = nullptr;

 protected:
  static constexpr float kQuickFade = 0.2f;

  /// The start guard: true only for the first start since the last exit.
  bool Enter();
  void RestartClock();
  float Elapsed() const;
  bool IsFrozen() const;
  void Fade(float seconds = engine::ClipPlayer::kDefaultFade) { zombie.CrossFade(Aniname, seconds); }

  ZombiesBasic& zombie;
  engine::ClipPlayer& Animation;
  AnimatorType Aniname;

 private:
  float satrtTime = 0;
  bool isActive = false;
};

}  // namespace game
