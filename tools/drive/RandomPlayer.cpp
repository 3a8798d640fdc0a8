#include "drive/RandomPlayer.h"

#include <fmt/core.h>

#include <utility>

#include "drive/Bot.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/combat/CharacterControllerr.h"

namespace drive {

using engine::Input;
using engine::Vec2;

namespace {

/// Space twice, as firing matters most.
constexpr const char* kKeys[] = {"Space", "Space", "R", "Z", "Q", "1", "2", "3", "Escape"};

}  // namespace

std::string RandomPlayer::Act(Driver& driver) {
  // Now and then it plays battles in earnest, so that it also wins some and sees what follows; it stops
  // only between battles.
  const bool inBattle = static_cast<bool>(game::CharacterControllerr::Instance());
  if (!fights_ && OneIn(150)) {
    fights_ = true;
    // A finger left down would hold the bot's view still.
    Input::ReleaseAll();
    fingerIsDown_ = {};
    Bot::Attach(driver, random_.Below(0, 1 << 30));
    return "bot on";
  }
  if (fights_ && !inBattle && OneIn(20)) {
    fights_ = false;
    Bot::Detach(driver);
    return "bot off";
  }
  if (fights_ && inBattle && !OneIn(40)) {
    driver.Step(1);
    return "watch";
  }
  std::string deed;
  if (OneIn(60)) {
    deed = MoveTheClock(driver);
  } else if (OneIn(200)) {
    deed = "pause and resume";
    Input::ReleaseAll();
    fingerIsDown_ = {};
    driver.Application().SetPaused(true);
    driver.Application().SetPaused(false);
  } else if (OneIn(8)) {
    deed = "drag";
    const Vec2 from = Anywhere();
    driver.Drag(from, Anywhere(), 0.2f);
  } else {
    deed = OneIn(6) ? UseAFinger() : OneIn(6) ? UseAKey() : TapAControl(driver);
  }
  // A finger or key of its own left down would hold the bot's view still, or its gun, and the bot could
  // then neither win nor lose.
  if (fights_) LetGo();
  // Hasty presses find races, and long waits let sequences run out.
  driver.Step(OneIn(3) ? 0 : random_.Range(0, OneIn(8) ? 6.f : 0.6f));
  return deed;
}

void RandomPlayer::LetGo() {
  for (size_t finger = 0; finger < fingerIsDown_.size(); ++finger) {
    if (std::exchange(fingerIsDown_[finger], false)) Input::FingerUp(static_cast<int>(finger), Anywhere());
  }
  for (const char* key : kKeys) {
    if (Input::IsKeyHeld(key)) Input::KeyChanged(key, false);
  }
}

std::string RandomPlayer::TapAControl(Driver& driver) {
  std::vector<Driver::Widget> controls = driver.Widgets();
  std::erase_if(controls, [](const Driver::Widget& widget) { return !widget.pressable; });
  if (controls.empty()) return "wait";
  const Driver::Widget& control = controls[random_.Below(0, static_cast<int>(controls.size()))];
  const Vec2 center = Vec2(control.rect.x, control.rect.y) + Vec2(control.rect.z, control.rect.w) / 2.f;
  // A second finger in the same frame is the surest way to be paid twice.
  const bool twoFingers = OneIn(10);
  const int second = static_cast<int>(fingerIsDown_.size());
  if (twoFingers) Input::FingerDown(second, center);
  driver.Drag(center, center, 0);
  if (twoFingers) Input::FingerUp(second, center);
  return "tap " + control.path;
}

std::string RandomPlayer::UseAFinger() {
  const int finger = random_.Below(0, static_cast<int>(fingerIsDown_.size()));
  const bool wasDown = fingerIsDown_[finger];
  const bool isDown = fingerIsDown_[finger] = !wasDown || OneIn(3);
  (!wasDown ? Input::FingerDown : isDown ? Input::FingerMoved : Input::FingerUp)(finger, Anywhere());
  return fmt::format("finger {}", finger);
}

std::string RandomPlayer::UseAKey() {
  const char* key = kKeys[random_.Below(0, std::size(kKeys))];
  Input::KeyChanged(key, !Input::IsKeyHeld(key));
  return fmt::format("key {}", key);
}

std::string RandomPlayer::MoveTheClock(Driver& driver) {
  constexpr float kMostDigits = 8;
  const double seconds = std::round(std::pow(10, random_.Range(1, kMostDigits))) * (OneIn(3) ? -1 : 1);
  driver.MoveClock(seconds);
  return fmt::format("clock {}", seconds);
}

Vec2 RandomPlayer::Anywhere() {
  return Vec2{random_.Value(), random_.Value()} * Vec2(engine::Screen::WindowSize());
}

}  // namespace drive
