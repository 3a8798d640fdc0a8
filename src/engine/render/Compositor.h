#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/CameraPass.h"
#include "engine/render/DetailBudget.h"
#include "engine/render/Overlay.h"
#include "engine/render/gpu/QuadBuffer.h"
#include "engine/render/gpu/RenderTarget.h"

namespace engine {

/// Puts a frame together in the window: the cameras, their effects, the overlay. It needs a context.
class Compositor {
 public:
  /// Works out what the frame will draw, without drawing: the renderer may still be busy with the frame
  /// before. The frame holds references to the scene until it is painted, so nothing may change in between.
  void Prepare(const Overlay& overlay);
  /// Draws what was prepared.
  Graphics::Statistics Paint();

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
  void PrepareCameras(std::vector<Ref<Camera>> cameras);
  void PaintCameras();
  void Compose(unsigned picture, size_t quad);
  void PaintOverlay();
  int Samples() const;

  Gpu gpu_;
  QuadBuffer quads_;
  RenderTarget target_;
  DetailBudget budget_;

  // The prepared frame.
  std::vector<Overlay::Batch> overlayBatches_;
  std::vector<Ref<Camera>> cameras_;
  std::vector<CameraPass> passes_;
  Effects effects_;
  /// The first `composed_` cameras draw into the target and the others straight into the window.
  size_t composed_ = 0;
  size_t triangles_ = 0;
  size_t wholeQuad_ = 0;
};

}  // namespace engine
