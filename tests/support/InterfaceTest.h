#pragma once

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Rectangle.h"
#include "support/EngineTest.h"

/// An engine with a canvas whose units are the Screen's pixels, and fingers to press on it with.
class InterfaceTest : public EngineTest {
 protected:
  engine::Ref<engine::Object> Add(std::string_view yaml) { return Build(yaml, canvas); }

  static engine::Vec2 CenterOf(const engine::AnyObject& object) {
    return object->Get<engine::Rectangle>()->ScreenArea().Center();
  }
  static engine::Vec2 InWindow(engine::Vec2 screenPoint) {
    return {screenPoint.x, engine::Screen::WindowSize().y - screenPoint.y};
  }

  // Each takes a point of the Screen and runs a frame.
  void Down(engine::Vec2 point, int finger = 0) { Report(engine::Input::FingerDown, finger, point); }
  void Move(engine::Vec2 point, int finger = 0) { Report(engine::Input::FingerMoved, finger, point); }
  void Up(engine::Vec2 point, int finger = 0) { Report(engine::Input::FingerUp, finger, point); }
  void Tap(engine::Vec2 point) {
    Down(point);
    Up(point);
  }

  const engine::Vec2 middle{640, 360};
  engine::Ref<engine::Object> canvas = Build("Canvas: {referenceSize: [1280, 720]}");

 private:
  void Report(void (*report)(int, engine::Vec2), int finger, engine::Vec2 point) {
    report(finger, InWindow(point));
    RunFrames();
  }
};

#define EXPECT_POINT(actual, x, y)                                         \
  EXPECT_LT(glm::distance(engine::Vec2(actual), engine::Vec2(x, y)), 0.5f) \
      << (actual)[0] << ", " << (actual)[1]
