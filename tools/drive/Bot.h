#pragma once

#include <optional>

#include "drive/Driver.h"
#include "engine/core/Random.h"
#include "game/data/SkillType.h"

namespace game {
class CharacterControllerr;
class UICharacterPanel;
class ZombiesBasic;
}  // namespace game

namespace drive {

/// Plays battles with two thumbs, about as well as a practised human: one drags the view and the other
/// presses buttons. It reads the game's state but acts only by touches. It turns down every offer, the revive
/// included, and does nothing outside a battle.
class Bot {
 public:
  /// Plays from the next frame on. The seed is that of its own errors, so the game's draws stay as they are.
  static void Attach(Driver& driver, uint64_t seed = 1);
  /// Lifts its thumbs and leaves.
  static void Detach(Driver& driver);

  Bot(Driver& driver, uint64_t seed) : driver_(driver), random_(seed) {}

 private:
  using Enemy = engine::Ref<game::ZombiesBasic>;

  void Act();
  void Fight();

  // The thumb on the buttons

  /// Holds the control for a while; false when it cannot be reached.
  bool Press(const engine::AnyObject& control, float seconds = kTapSeconds);
  void LiftThumb(float restSeconds);
  bool IsThumbFree() const { return !pressing_ && thumbSeconds_ <= 0; }
  bool AnswerDialogs();
  bool IsWorthReloading() const;
  bool UseSkill();
  bool IsWorthUsing(game::SkillType skill) const;
  void Shoot();

  // The thumb on the view

  void ChooseTarget();
  /// The middle of the zone that it prefers, or else of any that nothing hides.
  std::optional<engine::Vec3> ExposedPoint(const Enemy& enemy) const;
  float DistanceTo(const Enemy& enemy) const;
  /// Degrees to the right and upwards.
  engine::Vec2 TurnTowards(engine::Vec3 point) const;
  void Drag(engine::Vec2 degrees);
  void LiftLookFinger();

  static constexpr float kTapSeconds = 0.06f;

  Driver& driver_;
  engine::RandomStream random_;
  engine::Ref<game::UICharacterPanel> hud_;
  engine::Ref<game::CharacterControllerr> player_;

  bool pressing_ = false;
  bool firing_ = false;
  /// Until the thumb lifts, or is ready again.
  float thumbSeconds_ = 0;
  engine::Vec2 thumb_;
  float skillSeconds_ = 0;

  Enemy target_;
  bool aimsAtHead_ = false;
  bool onTarget_ = false;
  /// Until it reacts to a new target, and until it next looks round for one.
  float reactionSeconds_ = 0;
  float glanceSeconds_ = 0;
  /// Degrees by which it misjudges the aim.
  engine::Vec2 error_;
  std::optional<engine::Vec2> lookFinger_;
};

}  // namespace drive
