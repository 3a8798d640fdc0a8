#pragma once

#include "game/enemies/abilities/SpecialBasic.h"

namespace game {

/// An enemy's reaction to a shot that it survives: a flinch, a dash, or its shield.
class HitState final : public SpecialBasic {
 public:
  using SpecialBasic::SpecialBasic;

  /// Starts the reaction that is due, or carries on the one under way.
  void Tick();
  void OnExit() override;

 private:
  void StateMananger(const std::string& tag);
  void OnUpdate() override;
  AnimatorType ChooseClip(const std::string& tag) const;
  static AnimatorType CommonHitState(const std::string& tag);
  void Dash();
  void Flinch(AnimatorType clip);
  void End();

  AnimatorType hitAni = AnimatorType::None;
  /// The chance to dash has been drawn in this life.
  bool WalkCutRun = false;
  /// The dash that this reaction started.
  SpecialBasic* specialBasicHelp = nullptr;
  float RunDelayTime = 0;
  float startTime = 0;
};

}  // namespace game
