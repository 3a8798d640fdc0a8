#pragma once

#include "game/enemies/animation/FsmBase.h"

// The states that do no more than play their clip.
namespace game {

class AniIdle : public FsmBase {
 public:
  using FsmBase::FsmBase;
  void OnStart() override;
  void OnUpdate() override;
};

class AniWeaponIdel final : public AniIdle {
 public:
  using AniIdle::AniIdle;
  void OnUpdate() override;
};

/// Any gait, with or without a weapon.
class AniWalk final : public FsmBase {
 public:
  using FsmBase::FsmBase;
  void OnStart() override { Fade(); }
  void OnUpdate() override;
};
using AniRun = AniWalk;
using AniWeaponWalk = AniWalk;
using AniWeaponRun = AniWalk;

class Anisleep5 final : public FsmBase {
 public:
  using FsmBase::FsmBase;
  void OnStart() override;
  void OnUpdate() override;
};

class AniJump final : public FsmBase {
 public:
  using FsmBase::FsmBase;
  void OnStart() override { Fade(); }
};

/// Plays once for each entry.
class AniJitui final : public FsmBase {
 public:
  using FsmBase::FsmBase;
  void OnStart() override;
};

/// A flinch to any side.
class AniGet_hit final : public FsmBase {
 public:
  using FsmBase::FsmBase;
  void OnStart() override { Fade(kQuickFade); }
};

/// Fades in once, and holds on to its clip against any other.
class AniHit final : public FsmBase {
 public:
  using FsmBase::FsmBase;
  void OnStart() override;
  void OnUpdate() override;
};
using AniNear = AniHit;

class AniDeath_From_Stroke final : public FsmBase {
 public:
  using FsmBase::FsmBase;
  void OnStart() override;
  void OnUpdate() override;
};

/// Roars now and then, while waiting for a slot.
class AniShot final : public FsmBase {
 public:
  using FsmBase::FsmBase;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Roar();

  float waitTime = 0;
};

}  // namespace game
