/*
 * Turns what the window reports at odd moments into a view of fingers, keys and cursor that holds
 * still for a frame. The reporting calls only queue changes, and reportedDown runs ahead as the
 * state after the whole queue. BeginFrame applies what it can and leaves the rest, in order, for
 * later frames. BeginKeyFinger alone adds a touch straight to the current frame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/PerRun.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// Negative in y, because the window counts down from its top and the Screen up from its bottom.
// The 1 prevents division by zero for a window of no size.
Vec2 WindowToScreenScale() {
  return Vec2(Screen::Size()) / Vec2(glm::max(Screen::WindowSize(), 1)) * Vec2(1, -1);
}

// With an 800 by 600 window and a 1600 by 1200 Screen, (100, 150) scales to (200, -300) and lands
// at (200, 900).
Vec2 ToScreen(Vec2 windowPoint) { return windowPoint * WindowToScreenScale() + Vec2(0, Screen::Size().y); }

/// The fingers. Places are kept in the window's pixels, which a change of resolution leaves alone.
struct Hand {
  enum class Action { kDown, kMove, kUp };
  struct Report {
    Action action;
    int finger;
    Vec2 place;
  };

  // Ended touches go first, so that their fingers can come down again. Down, up and down within
  // one frame take three: Began, then Ended, then Began anew.
  void BeginFrame() {
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches)
      touch = {touch.finger, TouchPhase::Stationary, ToScreen(places[touch.finger])};
    std::erase_if(reports, [this](const Report& report) { return Apply(report); });
  }

  /// False when it must wait for the next frame, because its finger has come down or lifted in this one.
  bool Apply(const Report& report) {
    Touch* touch = Find(report.finger);
    if (!touch) {
      if (report.action == Action::kDown) Begin(report.finger, report.place);
      // A move or lift of a finger that has no touch is used up without effect.
      return true;
    }
    // The phase stays so for the rest of the frame, so later reports of this finger wait too and
    // cannot overtake this one.
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;
    // Adds up, as several moves may fall in one frame, and must read the old place before the next
    // line replaces it.
    touch->delta += (report.place - places[report.finger]) * WindowToScreenScale();
    touch->position = ToScreen(places[report.finger] = report.place);
    if (touch->delta != Vec2(0)) touch->phase = TouchPhase::Moved;
    // Set last, so that a lift wins over Moved while its motion is kept.
    if (report.action == Action::kUp) touch->phase = TouchPhase::Ended;
    return true;
  }

  void Begin(int finger, Vec2 place) {
    touches.push_back({finger, TouchPhase::Began, ToScreen(places[finger] = place)});
  }

  Touch* Find(int finger) {
    const auto found = std::find_if(touches.begin(), touches.end(),
                                    [&](const Touch& touch) { return touch.finger == finger; });
    return found == touches.end() ? nullptr : &*found;
  }

  std::vector<Touch> touches;
  std::map<int, Vec2> places;
  std::vector<Report> reports;
  /// The fingers that will be down once all reports have been applied.
  std::map<int, Vec2> reportedDown;
};

struct Keyboard {
  struct Report {
    std::string key;
    bool down;
  };

  /// A key changes at most once a frame, so that the quickest tap is seen.
  void BeginFrame() {
    pressed.clear();
    std::set<std::string> changed;
    std::erase_if(reports, [&](const Report& report) {
      // The key stays in the set when its report must wait, so its later reports wait as well.
      if (!changed.insert(report.key).second) return false;
      if (report.down) {
        held.insert(report.key);
        pressed.push_back(report.key);
      } else {
        held.erase(report.key);
      }
      return true;
    });
  }

  std::set<std::string, std::less<>> held;
  std::vector<std::string> pressed;
  std::vector<Report> reports;
  std::set<std::string, std::less<>> reportedDown;
  // Entries stay after the key is released, so a key has the same finger number each time.
  std::map<std::string, int> fingers;
};

struct Cursor {
  Vec2 place;
  Vec2 motion;
  float wheel = 0;
  bool isMouse = false;
};

struct State {
  void ReportFinger(Hand::Action action, int finger, Vec2 place) {
    // Lets MouseMoved report a finger move each time, whether or not the button is down.
    if (action != Hand::Action::kDown && !hand.reportedDown.contains(finger)) return;
    hand.reports.push_back({action, finger, place});
    hand.reportedDown[finger] = place;
    if (action == Hand::Action::kUp) hand.reportedDown.erase(finger);
    reported.place = place;
    reported.isMouse = finger == Input::kMouseFinger;
  }

  // Needs this frame's held keys, and must follow the hand's BeginFrame, which would otherwise
  // erase the touch before its Ended was seen.
  void LiftReleasedKeyFingers() {
    for (const auto& [key, finger] : keyboard.fingers) {
      Touch* touch = hand.Find(finger);
      if (touch && !keyboard.held.contains(key)) touch->phase = TouchPhase::Ended;
    }
  }

  Hand hand;
  Keyboard keyboard;
  Cursor cursor;
  // Collects what comes in until BeginFrame copies it to cursor.
  Cursor reported;
};

State& Now() { return PerRun<State>(); }

}  // namespace

const std::vector<Touch>& Input::Touches() { return Now().hand.touches; }
Vec2 Input::PointerPosition() { return ToScreen(Now().cursor.place); }
Vec2 Input::MouseDelta() { return Now().cursor.motion * WindowToScreenScale(); }
float Input::Wheel() { return Now().cursor.wheel; }
bool Input::IsMousePointing() { return Now().cursor.isMouse; }
bool Input::IsKeyHeld(std::string_view key) { return Now().keyboard.held.contains(key); }
const std::vector<std::string>& Input::PressedKeys() { return Now().keyboard.pressed; }

bool Input::WasKeyPressed(std::string_view key) {
  return std::find(PressedKeys().begin(), PressedKeys().end(), key) != PressedKeys().end();
}

void Input::FingerDown(int finger, Vec2 position) {
  Now().ReportFinger(Hand::Action::kDown, finger, position);
}
void Input::FingerMoved(int finger, Vec2 position) {
  Now().ReportFinger(Hand::Action::kMove, finger, position);
}
void Input::FingerUp(int finger, Vec2 position) { Now().ReportFinger(Hand::Action::kUp, finger, position); }
void Input::WheelTurned(float notches) { Now().reported.wheel += notches; }

void Input::MouseMoved(Vec2 position) {
  Cursor& cursor = Now().reported;
  // Counts only from an earlier mouse place, or a switch from finger to mouse would show as a
  // jump.
  if (cursor.isMouse) cursor.motion += position - cursor.place;
  cursor.place = position;
  cursor.isMouse = true;
  FingerMoved(kMouseFinger, position);
}

void Input::KeyChanged(std::string_view key, bool down) {
  Keyboard& keyboard = Now().keyboard;
  const std::string name(key);
  // Only a real change is queued, so the repeats of a key held down are dropped.
  const bool isChange =
      down ? keyboard.reportedDown.insert(name).second : keyboard.reportedDown.erase(name) > 0;
  if (isChange) keyboard.reports.push_back({name, down});
}

void Input::ReleaseAll() {
  // Walks copies, since FingerUp and KeyChanged erase from the originals.
  for (const auto& [finger, place] : std::map(Now().hand.reportedDown)) FingerUp(finger, place);
  for (const std::string& key : std::set(Now().keyboard.reportedDown)) KeyChanged(key, false);
}

void Input::BeginFrame() {
  State& state = Now();
  state.hand.BeginFrame();
  state.keyboard.BeginFrame();
  state.LiftReleasedKeyFingers();
  state.cursor = state.reported;
  // Motion and wheel belong to one frame; the place and its kind carry over.
  state.reported.motion = {};
  state.reported.wheel = 0;
}

void Input::BeginKeyFinger(const std::string& key, Vec2 screenPoint) {
  std::map<std::string, int>& fingers = Now().keyboard.fingers;
  // A known key keeps its number; new ones get 2000, 2001 and so on.
  const int finger = fingers.emplace(key, kFirstKeyFinger + fingers.size()).first->second;
  // The reverse of ToScreen, because places are kept in window pixels.
  Now().hand.Begin(finger, (screenPoint - Vec2(0, Screen::Size().y)) / WindowToScreenScale());
}

}  // namespace engine
