#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Picture.h"

namespace engine {

class Window;

enum class SoundOutput {
  /// Sounds keep their state and their timing, and nothing is mixed.
  Silent,
  /// The sound card; silent when there is none.
  Device,
  /// Mixed into memory, for Audio::Listen.
  Loopback,
};

/// One run of the engine: the frame loop and everything it drives. Only one exists at a time.
class Application {
 public:
  struct Options {
    std::string title;
    std::filesystem::path resources;
    std::filesystem::path dataDirectory;
    /// A YAML file whose keys override the resource "settings". It is read before the window and the sound
    /// open, so that a fault in it is all that a failed start reports.
    std::filesystem::path settings;
    /// Without a window, graphics start up only when the first picture is taken.
    bool window = false;
    bool fullscreen = false;
    glm::ivec2 size{1280, 720};
    SoundOutput sound = SoundOutput::Silent;
    uint64_t seed = 1;
  };

  static constexpr float kFrameSeconds = 1.f / 60;

  /// Throws, naming the cause, when a window was asked for and cannot be had.
  explicit Application(const Options& options);
  Application(const Application&) = delete;
  /// Destroys every object. No quit hook is sent.
  ~Application();

  /// Runs and shows frames in real time until the player quits, and then sends the quit hook. No frames
  /// run while the window is in the background. A resource that cannot be used ends it with a FatalError.
  void Run();
  /// Runs and shows frames in real time, as `Run` does, for that many seconds or until the window is closed;
  /// false when it was closed. Sends no quit hook.
  bool RunInRealTime(float seconds);
  /// Runs one frame without drawing it.
  void RunFrame(float seconds = kFrameSeconds);
  /// Draws the present state, and returns when the picture is finished.
  void DrawFrame();
  /// Shows the frame handed over before, then draws the present state and hands it to the renderer without
  /// waiting: the renderer finishes one frame while the next one runs, as in real time. What the scene holds
  /// is worked out first, so that only the drawing waits for the frame before.
  void ShowFrame();
  /// Draws the present state at the window's size.
  Picture TakePicture();

  /// Sends the pause hook.
  void SetPaused(bool paused);
  /// Sends the quit hook.
  void Quit() { SendQuit(); }
  /// Sends the quit hook, prints one line that gives the cause and ends the process with status 1. For a
  /// display that has gone away, which is noticed deep inside its library, where nothing can be returned to.
  [[noreturn]] static void EndWithoutDisplay(std::string_view cause);

 private:
  /// Starts from a clean slate, and leaves one behind even if the constructor throws.
  struct RunScope {
    RunScope();
    ~RunScope();
  };

  static void SendQuit();
  void RunPhysicsStep();
  void OpenWindow();
  /// Works out what the next frame draws.
  void Prepare();
  /// Puts the frame that was handed over on the screen; without a window, waits until it is finished.
  void ShowHandedOver();

  RunScope scope_;
  Options options_;
  std::unique_ptr<Window> window_;
  bool handedOver_ = false;
};

}  // namespace engine
