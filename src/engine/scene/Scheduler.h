#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

/// Sends components their recurring hooks, and resumes their routines.
class Scheduler {
 public:
  /// The points in a frame at which routines go on.
  enum class Pass { Frame, PhysicsStep, EndOfFrame };

  /// Takes note of a component that has begun to run.
  static void Enlist(Component& component);
  /// Each first sends the Started hooks that are due.
  static void SendPhysicsStep();
  static void SendFrame();
  static void SendAnimate();
  static void SendLateFrame();

  static void StartRoutine(Component& owner, std::string_view name, Routine routine);
  /// Without a name, all of them.
  static void StopRoutines(Component& owner, std::optional<std::string_view> name);
  static void ResumeRoutines(Pass pass);

 private:
  struct Lists;

  static void SendStarts();
  static void Send(Component::Phase phase, void (Component::*hook)());
  static void Resume(detail::Strand& strand);
};

}  // namespace engine
