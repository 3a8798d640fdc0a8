#include "engine/Application.h"

#include "engine/EngineComponents.h"
#include "engine/core/Errors.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Interface.h"

namespace engine {

Application::RunScope::RunScope() { detail::EndRun(); }

Application::RunScope::~RunScope() { detail::EndRun(); }

Application::Application(const Options& options) {
  Resources::Open(options.resources);
  Random::Seed(options.seed);
  RegisterEngineComponents();
}

Application::~Application() {
  Scenes::DestroyAll();
  Resources::UnloadAll();
}

void Application::RunFrame(float seconds) {
  Time::BeginFrame(seconds);
  Clock::FramePassed(seconds);
  Input::BeginFrame();
  Interface::Dispatch();

  while (Time::NextPhysicsStep()) RunPhysicsStep();

  Scheduler::SendFrame();
  Scheduler::ResumeRoutines(Scheduler::Pass::Frame);
  Tween::StepAll();
  Scheduler::SendAnimate();
  Scheduler::SendLateFrame();
  Scheduler::ResumeRoutines(Scheduler::Pass::EndOfFrame);
  Scenes::FinishFrame();
  Interface::Arrange();
}

void Application::RunPhysicsStep() {
  Scheduler::SendPhysicsStep();
  Scheduler::ResumeRoutines(Scheduler::Pass::PhysicsStep);
}

void Application::SetPaused(bool paused) {
  for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
    Guarded([&] { component->ApplicationPaused(paused); });
  }
}

void Application::Quit() {
  for (const Ref<Component>& component : Scenes::FindAll<Component>())
    Guarded([&] { component->ApplicationQuit(); });
}

}  // namespace engine
