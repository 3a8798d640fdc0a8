/*
 * Keeps one run's scaled, unscaled and physics time. BeginFrame moves the first two on;
 * NextPhysicsStep must then be called until it returns false, which also ends the step's view that
 * Delta and Now give.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/PerRun.h"

namespace engine {
namespace {

struct FrameTime {
  float scale = 1;
  bool held = false;
  float delta = 0;
  float unscaledDelta = 0;
  double now = 0;
  double unscaledNow = 0;
  double physicsNow = 0;
  bool inPhysicsStep = false;
  int64_t frame = 0;
};

FrameTime& State() { return PerRun<FrameTime>(); }

}  // namespace

float Time::Delta() { return State().inPhysicsStep ? kPhysicsStep : State().delta; }
float Time::UnscaledDelta() { return State().unscaledDelta; }
float Time::Now() { return static_cast<float>(State().inPhysicsStep ? State().physicsNow : State().now); }
float Time::UnscaledNow() { return static_cast<float>(State().unscaledNow); }
float Time::PhysicsNow() { return static_cast<float>(State().physicsNow); }
int64_t Time::FrameNumber() { return State().frame; }
// A negative scale pauses rather than turning time back.
void Time::SetScale(float scale) { State().scale = std::max(scale, 0.f); }
float Time::Scale() { return State().scale; }
void Time::SetHeld(bool held) { State().held = held; }

void Time::BeginFrame(float unscaledSeconds) {
  FrameTime& time = State();
  ++time.frame;
  time.unscaledDelta = unscaledSeconds;
  time.delta = time.held ? 0 : unscaledSeconds * time.scale;
  time.unscaledNow += time.unscaledDelta;
  time.now += time.delta;
}

// What is left of a step carries over. A first frame of 0.05 s gives two steps, to 0.04, and
// leaves 0.01 for the next frame.
bool Time::NextPhysicsStep() {
  FrameTime& time = State();
  time.inPhysicsStep = time.physicsNow + kPhysicsStep <= time.now;
  if (time.inPhysicsStep) time.physicsNow += kPhysicsStep;
  return time.inPhysicsStep;
}

}  // namespace engine
