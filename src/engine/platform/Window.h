#pragma once

#include "engine/Application.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

/// The window and its OpenGL ES 3 context; when the options ask for no window, a surface in memory.
class Window {
 public:
  /// Throws, naming the cause, when there is no display or no OpenGL ES 3.
  explicit Window(const Application::Options& options);
  Window(const Window&) = delete;
  ~Window();

  /// Hands what the player did to Input, and a new size to the Screen. True when the window itself has
  /// changed, and needs drawing again.
  bool PollEvents();
  /// Shows what has been drawn.
  void Present();

  bool IsInBackground() const { return unfocused_ || minimised_; }
  /// Closed, or the process was asked to end.
  bool IsClosed() const { return closed_; }

 private:
  void Open(const Application::Options& options);
  void Close();
  void Handle(const SDL_Event& event);
  void HandleWindowChange(int change);
  void ReportSize();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool unfocused_ = false;
  bool minimised_ = false;
  bool closed_ = false;
  bool cursorShown_ = true;
};

}  // namespace engine
