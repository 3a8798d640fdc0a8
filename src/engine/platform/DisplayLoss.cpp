#include "engine/platform/DisplayLoss.h"

#include <X11/Xlib.h>

#include <array>
#include <string>

#include "engine/Application.h"

namespace engine {
namespace {

XErrorHandler usualErrorHandler = nullptr;
XIOErrorHandler usualBrokenConnectionHandler = nullptr;
bool watching = false;

// Neither goes back to the handler from before, which would end the process there and then: Xlib's own prints
// and exits, and SDL's puts back a display mode, which a window that fills the desktop never changes, and
// then hands over to Xlib's.

int OnError(Display* display, XErrorEvent* error) {
  std::array<char, 256> name{};
  // Xlib's own handler names the error in the same way, so this is safe to call here.
  XGetErrorText(display, error->error_code, name.data(), static_cast<int>(name.size()));
  Application::EndWithoutDisplay(std::string("the display refused a request: ") + name.data());
}

/// The connection is dead, and nothing here may use it.
int OnBrokenConnection(Display* /*display*/) {
  Application::EndWithoutDisplay("the connection to the display was lost");
}

}  // namespace

void DisplayLoss::Watch() {
  if (watching) return;
  usualErrorHandler = XSetErrorHandler(OnError);
  usualBrokenConnectionHandler = XSetIOErrorHandler(OnBrokenConnection);
  watching = true;
}

void DisplayLoss::StopWatching() {
  if (!watching) return;
  XSetErrorHandler(usualErrorHandler);
  XSetIOErrorHandler(usualBrokenConnectionHandler);
  watching = false;
}

}  // namespace engine
