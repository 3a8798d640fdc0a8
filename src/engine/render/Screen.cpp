/*
 * Keeps the window's size, the picture's share of it and the display settings in one state per
 * run.
 */
#include "engine/render/Screen.h"

#include <stdexcept>

#include "engine/core/PerRun.h"

namespace engine {
namespace {

struct ScreenState {
  glm::ivec2 window{1};
  /// The picture's size as a share of the window's.
  glm::dvec2 share{1};
  int quality = Screen::kBestQuality;
  bool cursorShown = true;
};

ScreenState& State() { return PerRun<ScreenState>(); }

}  // namespace

glm::ivec2 Screen::Size() {
  // At least one pixel remains, however small the share.
  return glm::max(glm::ivec2(glm::round(glm::dvec2(State().window) * State().share)), 1);
}

glm::ivec2 Screen::WindowSize() { return State().window; }

void Screen::SetResolution(glm::ivec2 size) {
  if (size.x < 1 || size.y < 1) throw std::invalid_argument("a resolution is at least one pixel each way");
  // A 960x540 picture in a 1920x1080 window stores 0.5, so a 1280x720 window later gives 640x360.
  State().share = glm::dvec2(size) / glm::dvec2(State().window);
}

void Screen::SetQuality(int level) { State().quality = glm::clamp(level, 0, kBestQuality); }

int Screen::Quality() { return State().quality; }

void Screen::ShowCursor(bool shown) { State().cursorShown = shown; }

bool Screen::IsCursorShown() { return State().cursorShown; }

// A size of 0 becomes 1, so SetResolution never divides by zero.
void Screen::SetWindowSize(glm::ivec2 size) { State().window = glm::max(size, 1); }

}  // namespace engine
