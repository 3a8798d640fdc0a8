/*
 * Starts SDL's video for a real window or an offscreen one, opens an OpenGL ES 3 context on it and
 * turns SDL events into calls on Input and Screen. The constructor runs the whole start and undoes
 * it on failure; after that, PollEvents feeds Handle with the queued events and Present shows the
 * drawn frame. Flags set by those events tell whether the window is in the background or closed.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/platform/DisplayLoss.h"
#include "engine/render/Screen.h"
#include "engine/render/gpu/GpuObject.h"

namespace engine {
namespace {

constexpr glm::ivec2 kSmallestWindow{320, 180};
constexpr int kDepthBits = 24;

void StartVideo(bool onDisplay) {
  // SDL turns SIGINT and SIGTERM into a quit event, which only a real window ever polls for.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, onDisplay ? "0" : "1");
  // Without these two, SDL would also report a touch as a mouse event and a click as a touch, and
  // Input would get both.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Removes the offscreen override that an earlier window of this process may have left; a later
  // hint of normal priority could not replace it.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!onDisplay) {
    // Override priority beats even SDL_VIDEODRIVER from the environment, which a normal hint does
    // not.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else if (!SDL_getenv("WAYLAND_DISPLAY")) {
    // Looking for a Wayland server that is not there prints noise. SDL_VIDEODRIVER still has the last word.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  }

  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!onDisplay && !started) throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
  // The driver's name is null until video has started, so a failed start counts as "dummy" and
  // ends in the message about the missing display.
  const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "dummy";
  if (onDisplay && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
    throw std::runtime_error("there is no display to open a window on; start the game from a desktop");
  }
}

void AskForGles3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
}

void HandleFinger(const SDL_TouchFingerEvent& event) {
  // A touchpad reports fingers too, but they are not on the screen.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // Going through unsigned keeps a negative id from giving a negative remainder. The result stays
  // below kMouseFinger, so a touch never passes for the mouse.
  const int finger = static_cast<int>(static_cast<uint64_t>(event.fingerId) % Input::kMouseFinger);
  // SDL gives touches as shares of the window: x 0.5 in a window 1280 wide becomes 640.
  const Vec2 position = Vec2(event.x, event.y) * Vec2(Screen::WindowSize());
  if (event.type == SDL_FINGERDOWN) Input::FingerDown(finger, position);
  if (event.type == SDL_FINGERMOTION) Input::FingerMoved(finger, position);
  if (event.type == SDL_FINGERUP) Input::FingerUp(finger, position);
}

void HandleButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const auto report = event.state == SDL_PRESSED ? Input::FingerDown : Input::FingerUp;
  report(Input::kMouseFinger, {event.x, event.y});
}

void HandleKey(const SDL_KeyboardEvent& event) {
  // A held key sends repeated presses; Input hears just the first one and the release.
  if (!event.repeat) Input::KeyChanged(SDL_GetKeyName(event.keysym.sym), event.state == SDL_PRESSED);
}

}  // namespace

Window::Window(const Application::Options& options) {
  try {
    Open(options);
  } catch (...) {
    // A constructor that throws gets no destructor call, so what Open had already made is released
    // here.
    Close();
    throw;
  }
}

Window::~Window() { Close(); }

void Window::Open(const Application::Options& options) {
  StartVideo(options.window);
  AskForGles3();
  Uint32 flags = SDL_WINDOW_OPENGL | (options.window ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN);
  if (options.window && options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.size.x, options.size.y, flags);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  // A failed window leaves the context null too, so this one check covers both failures.
  if (!context_) throw std::runtime_error(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());
  if (!options.window) return;

  SDL_SetWindowMinimumSize(window_, kSmallestWindow.x, kSmallestWindow.y);
  // Late frames are shown at once where the driver can, instead of halving the rate.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  // Otherwise an input method would swallow held keys.
  SDL_StopTextInput();
  ReportSize();
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") DisplayLoss::Watch();
}

// GPU objects are forgotten while the context still exists, and the context goes before its
// window. Null members are skipped, so it also works after an Open that stopped halfway.
void Window::Close() {
  DisplayLoss::StopWatching();
  GpuObject::ForgetAll();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::PollEvents() {
  bool changed = false;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    Handle(event);
    changed |= event.type == SDL_WINDOWEVENT;
  }
  return changed;
}

void Window::Present() {
  if (cursorShown_ != Screen::IsCursorShown()) {
    cursorShown_ = Screen::IsCursorShown();
    SDL_ShowCursor(cursorShown_ ? SDL_ENABLE : SDL_DISABLE);
  }
  SDL_GL_SwapWindow(window_);
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_WINDOWEVENT: HandleWindowChange(event.window.event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event.tfinger); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: HandleButton(event.button); break;
    case SDL_MOUSEMOTION: Input::MouseMoved({event.motion.x, event.motion.y}); break;
    case SDL_MOUSEWHEEL: Input::WheelTurned(event.wheel.preciseY); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event.key); break;
  }
}

void Window::HandleWindowChange(int change) {
  switch (change) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: ReportSize(); return;
    case SDL_WINDOWEVENT_FOCUS_LOST: unfocused_ = true; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: unfocused_ = minimised_ = false; break;
    case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
    case SDL_WINDOWEVENT_RESTORED: minimised_ = false; break;
  }
  // A window restored without focus is still in the background. Releases of keys may go to another
  // window by then, so held input is let go here.
  if (IsInBackground()) Input::ReleaseAll();
}

void Window::ReportSize() {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  Screen::SetWindowSize(size);
}

}  // namespace engine
