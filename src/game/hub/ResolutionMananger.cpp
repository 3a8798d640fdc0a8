/*
 * Scales the drawn picture to a quality level and records the window's size in the hub at the
 * start. The object survives scene changes and is reached through _instance.
 */
#include "game/hub/ResolutionMananger.h"

#include "engine/render/Screen.h"
#include "game/hub/MediumManager.h"

namespace game {
namespace {

using engine::Screen;

enum Level { kLow = 1, kMedium, kHigh };

}  // namespace

void ResolutionMananger::Started() {
  _instance = this;
  Owner().KeepAcrossScenes();
  Hub().scWidth = Screen::WindowSize().x;
  Hub().scHeight = Screen::WindowSize().y;
}

void ResolutionMananger::ResetWH() { Screen::SetResolution(Screen::WindowSize()); }

void ResolutionMananger::SetWH() { OutSetQuality(Save().QualityLevel); }

void ResolutionMananger::OutSetQuality(int q) {
  // A level outside 1 to 3, such as an unset 0, changes nothing.
  if (q < kLow || q > kHigh) return;
  Screen::SetResolution(GetSaveCanvas(q));
  if (q != kHigh) Screen::SetQuality(0);
}

engine::Vec2 ResolutionMananger::GetCanvas() const { return GetSaveCanvas(Save().QualityLevel); }

engine::Vec2 ResolutionMananger::GetSaveCanvas(int i) const {
  // Asked for each time, since a window can be resized.
  const glm::ivec2 native = Screen::WindowSize();
  // Whole-number division: 1920x1080 gives 960x540 at low and 1280x720 at medium. Other levels
  // give the native size.
  return i == kLow ? native / 2 : i == kMedium ? native / 3 * 2 : native;
}

}  // namespace game
