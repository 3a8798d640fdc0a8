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

  /// Works out the next frame, the cameras and then the overlay, while the renderer may still be drawing the
  /// one before. Nothing in the scene may change until it is drawn.
  static void Prepare(const Overlay& overlay);
  /// Draws the prepared frame.
  static void Draw();
  /// Lets the renderer start on all that was drawn, without waiting for it.
  static void HandOver();
  /// Waits until all that was drawn is finished.
  static void Finish();
  static Picture ReadBack();
};

}  // namespace engine
