#pragma once

namespace engine {

/// Xlib ends the process by itself when the connection to the display breaks, and on any X error that no one
/// was waiting for, such as the one that follows when another client destroys the window. These take over its
/// handlers, so that the run ends as at a quit instead: with the quit hook, which keeps what the player did.
class DisplayLoss {
 public:
  /// Once a window is open on an X display.
  static void Watch();
  /// Puts back the handlers from before, before the window closes.
  static void StopWatching();
};

}  // namespace engine
