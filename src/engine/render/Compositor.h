#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DetailBudget.h"
#include "engine/render/Overlay.h"
#include "engine/render/gpu/QuadBuffer.h"
#include "engine/render/gpu/RenderTarget.h"

namespace engine {

/// Puts a frame together in the window: the cameras, their effects, the overlay. It needs a context.
class Compositor {
 public:
  Graphics::Statistics Paint(const Overlay& overlay);

 private:
  /// What the cameras' effects ask for; these values change nothing.
  struct Effects {
    float grey = 0;
    float distortion = 0;
    Vec3 white{0.5f};

    /// Takes over the camera's, and tells whether they change its picture.
    bool Take(const Camera& camera);
    bool operator==(const Effects&) const = default;
  };

  /// Adds its quads to the buffer, and returns the draw calls for them.
  std::vector<Overlay::Batch> AppendOverlay(const Overlay& overlay);
  /// Before an overlay of so many quads.
  void PaintCameras(const std::vector<Ref<Camera>>& cameras, size_t overlayQuads);
  void Compose(unsigned picture, const Effects& effects, size_t quad);
  void PaintOverlay(const std::vector<Overlay::Batch>& batches);
  int Samples() const;

  Gpu gpu_;
  QuadBuffer quads_;
  RenderTarget target_;
  DetailBudget budget_;
};

}  // namespace engine
