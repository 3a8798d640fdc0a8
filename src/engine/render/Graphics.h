#pragma once

#include "engine/core/Picture.h"
#include "engine/render/Overlay.h"

namespace engine {

/// Draws frames. Drawing changes nothing that the game can see.
class Graphics {
 public:
  struct Statistics {
    int triangles = 0;
    int drawCalls = 0;
  };

  /// Of the frame that was drawn last.
  static Statistics LastFrame();

 private:
  friend class Application;

  /// The cameras, then the overlay.
  static void Draw(const Overlay& overlay);
  static void Finish();
  static Picture ReadBack();
};

}  // namespace engine
