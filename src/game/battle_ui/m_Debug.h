#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"

namespace game {

/// A developer's aid for an enemy's model: the keys A, B and C make it attack, walk and run.
class m_Debug final : public engine::Component, public engine::ClipListener {
 public:
  void Fields(engine::FieldVisitor& field) override;

  /// Adds an event that only logs to each of the first attack's clips.
  static void DebuDe(engine::ClipPlayer& animation);
  /// Adds an event, unless the clip has one of that name.
  static void NewMethod(engine::ClipState& clip, const std::string& eventName, float time, float value);

  engine::Ref<engine::Animator> Animator;

 private:
  void Frame() override;
  void ClipEventReached(const engine::ClipEvent& event) override;
};

}  // namespace game
