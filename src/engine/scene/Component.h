#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {

class FieldVisitor;
class Object;
struct Contact;

/// Behaviour attached to an object. A class overrides the hooks it needs; the others cost nothing.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  /// Declares what a template can set and a copy carries over. Every component also has `enabled`.
  virtual void Fields(FieldVisitor& /*field*/) {}

  Object& Owner() const { return *owner_; }

  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }
  /// Enabled, on an object that is active along with all its ancestors.
  bool IsRunning() const { return running_; }

  /// Runs the routine's first step now and the others from the frame loop, until it ends or the object is
  /// deactivated or destroyed. On an inactive object nothing runs.
  void Run(Routine routine);
  void Run(std::string_view name, Routine routine);
  /// Stops every routine started under this name, even the one that is calling; that one runs on to its next
  /// wait.
  void StopRoutine(std::string_view name);
  void StopRoutines();
  /// Stops the routines of this name and starts this one.
  void Restart(std::string_view name, Routine routine);
  /// Calls `action` after `firstSeconds` and then every `everySeconds` of scaled time, as long as a routine
  /// would.
  void Repeat(float firstSeconds, float everySeconds, std::function<void()> action);

 protected:
  /// Once, inside the call that first makes the object active, even when this component is disabled.
  virtual void Created() {}
  /// Whenever the component begins to run.
  virtual void Enabled() {}
  /// Once, before its first physics step or frame.
  virtual void Started() {}
  /// Whenever it ceases to run, also just before it is destroyed.
  virtual void Disabled() {}
  /// Only if Created was called. Everything that is destroyed along with it can still be used.
  virtual void Destroyed() {}

  /// Active or not: the object is a fresh copy or part of a fresh scene, and all its fields are set.
  virtual void Assembled() {}
  /// Active or not: the object has a new parent.
  virtual void ParentChanged(bool /*keptWorldPose*/) {}
  virtual void LayerChanged() {}

  /// Sent to both sides when a body first touches a solid collider.
  virtual void ContactEntered(const Contact& /*contact*/) {}
  /// Sent to both sides when a collider enters a trigger, and on every physics step while it stays.
  virtual void TriggerEntered(const Contact& /*contact*/) {}
  virtual void TriggerStayed(const Contact& /*contact*/) {}

  /// The application has lost (true) or regained the foreground.
  virtual void ApplicationPaused(bool /*paused*/) {}
  virtual void ApplicationQuit() {}

 private:
  friend class Object;
  friend class Application;
  friend class Scenes;
  friend class Scheduler;
  friend class Physics;

  enum Phase { kPhysicsStep, kFrame, kAnimate, kLateFrame, kPhaseCount };

  // The first call of one that is not overridden takes the component off that phase's list.
  virtual void PhysicsStep() { idle_[kPhysicsStep] = true; }
  virtual void Frame() { idle_[kFrame] = true; }
  /// After the frame's routines and tweens; for the engine's own moving parts.
  virtual void Animate() { idle_[kAnimate] = true; }
  virtual void LateFrame() { idle_[kLateFrame] = true; }

  /// Sends the hooks that bring it in line with its own and its object's state.
  void Refresh();

  Object* owner_ = nullptr;
  bool enabled_ = true;
  bool running_ = false;
  bool created_ = false;
  bool started_ = false;
  bool hasRoutines_ = false;
  bool idle_[kPhaseCount] = {};
  bool listed_[kPhaseCount] = {};
};

}  // namespace engine
