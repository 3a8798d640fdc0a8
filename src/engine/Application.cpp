#include "engine/Application.h"

#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <utility>

#include "engine/EngineComponents.h"
#include "engine/audio/Audio.h"
#include "engine/core/Errors.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Theme.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Interface.h"

namespace engine {
namespace {

constexpr int kLargeBlock = 1 << 20;
/// Fixing the first threshold also fixes this one at its small default, and the heap would then shrink and
/// grow again every frame, each time faulting its pages back in.
constexpr int kKeptFreeTop = 16 << 20;

}  // namespace

Application::RunScope::RunScope() { detail::EndRun(); }

Application::RunScope::~RunScope() { detail::EndRun(); }

Application::Application(const Options& options) : options_(options) {
  // Left to itself, the allocator soon keeps freed pictures in its heaps instead of giving them back.
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, kKeptFreeTop);
  Resources::Open(options.resources);
  // Now, so that a fault in the theme is told as its own and not as one of the first template that uses it.
  PerRun<Theme>();
  if (!options.settings.empty()) Settings::Override(options.settings);
  Random::Seed(options.seed);
  Device::Open(options.dataDirectory);
  RegisterEngineComponents();
  Screen::SetWindowSize(options.size);
  if (options.window) window_ = std::make_unique<Window>(options);
  Audio::Open(options.sound);
}

Application::~Application() {
  Scenes::DestroyAll();
  Resources::UnloadAll();
}

void Application::Run() {
  Errors::MakeContentEssential();
  RunInRealTime(kUnlimited);
  Quit();
}

bool Application::RunInRealTime(float seconds) {
  if (!options_.window) throw std::logic_error("only an application with a window runs in real time");
  FramePacer pacer(kFrameSeconds);
  bool paused = false;
  for (float passed = 0; passed < seconds;) {
    if (window_->IsClosed()) return false;
    // With time to spare, the frame handed over is shown as soon as it is finished; only a late one waits
    // until the next frame has run.
    if (pacer.IsAhead()) ShowHandedOver();
    const float frameSeconds = pacer.AwaitFrame();
    passed += frameSeconds;
    const bool changed = window_->PollEvents();
    if (paused != window_->IsInBackground()) SetPaused(paused = !paused);
    if (paused && !changed) continue;
    if (!paused) RunFrame(frameSeconds);
    ShowFrame();
  }
  ShowHandedOver();
  if (paused) SetPaused(false);
  return true;
}

void Application::DrawFrame() {
  OpenWindow();
  Prepare();
  Graphics::Draw();
  Graphics::Finish();
}

void Application::ShowFrame() {
  OpenWindow();
  Prepare();
  ShowHandedOver();
  Graphics::Draw();
  Graphics::HandOver();
  handedOver_ = true;
}

Picture Application::TakePicture() {
  DrawFrame();
  return Graphics::ReadBack();
}

void Application::OpenWindow() {
  if (!window_) window_ = std::make_unique<Window>(options_);
}

void Application::Prepare() {
  Overlay overlay;
  Interface::Paint(overlay);
  Graphics::Prepare(overlay);
}

void Application::ShowHandedOver() {
  if (!std::exchange(handedOver_, false)) return;
  options_.window ? window_->Present() : Graphics::Finish();
}

void Application::RunFrame(float seconds) {
  Time::BeginFrame(seconds);
  Clock::FramePassed(seconds);
  Input::BeginFrame();
  Interface::Dispatch();

  Http::Poll();
  while (Time::NextPhysicsStep()) RunPhysicsStep();

  Scheduler::SendFrame();
  Scheduler::ResumeRoutines(Scheduler::Pass::Frame);
  Tween::StepAll();
  Scheduler::SendAnimate();
  Scheduler::SendLateFrame();
  Scheduler::ResumeRoutines(Scheduler::Pass::EndOfFrame);
  Scenes::FinishFrame();
  Interface::Arrange();
  Audio::Update();
}

void Application::RunPhysicsStep() {
  Scheduler::SendPhysicsStep();
  Physics::Step();
  Scheduler::ResumeRoutines(Scheduler::Pass::PhysicsStep);
}

void Application::SetPaused(bool paused) {
  Audio::SetPaused(paused);
  for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
    Guarded([&] { component->ApplicationPaused(paused); });
  }
}

void Application::SendQuit() {
  for (const Ref<Component>& component : Scenes::FindAll<Component>())
    Guarded([&] { component->ApplicationQuit(); });
}

void Application::EndWithoutDisplay(std::string_view cause) {
  // A quit hook that touched the display would only come back here.
  static std::atomic_flag ending;
  if (!ending.test_and_set()) {
    try {
      SendQuit();
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s\n", error.what());
    }
    std::fprintf(stderr, "%s: %.*s\n", program_invocation_short_name, static_cast<int>(cause.size()),
                 cause.data());
  }
  std::fflush(nullptr);
  // Not exit(): the destructors of what is still open would reach for the display.
  std::_Exit(EXIT_FAILURE);
}

}  // namespace engine
