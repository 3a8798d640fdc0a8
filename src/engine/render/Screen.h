#pragma once

#include "engine/core/Math.h"

namespace engine {

/// The drawn picture, which is stretched over the window. Its pixels, from the bottom left, are the unit of
/// pointer positions and of the interface's world space.
class Screen {
 public:
  static constexpr int kBestQuality = 5;

  static glm::ivec2 Size();
  static glm::ivec2 WindowSize();
  /// Changes the picture's size and not the window's. When the window is resized, their ratio stays.
  static void SetResolution(glm::ivec2 size);

  /// 0 to kBestQuality; lower levels use coarser meshes and plainer filtering.
  static void SetQuality(int level);
  static int Quality();

  static void ShowCursor(bool shown);
  static bool IsCursorShown();

 private:
  friend class Application;
  friend class Window;

  static void SetWindowSize(glm::ivec2 size);
};

}  // namespace engine
