#pragma once

#include "engine/core/Math.h"
#include "engine/render/gpu/GpuObject.h"

namespace engine {

/// A picture with depth that is drawn into instead of the window, and then used as a texture.
class RenderTarget {
 public:
  /// Makes it what is drawn into. 0 samples is without multisampling.
  void Begin(glm::ivec2 size, int samples);
  /// Goes back to the window, and returns the texture's name.
  unsigned End();

 private:
  void Allocate();
  GpuObject AttachStorage(unsigned attachment, unsigned format) const;

  glm::ivec2 size_{0};
  int samples_ = 0;
  GpuObject texture_;
  GpuObject textureFrame_;
  GpuObject sampledColor_;
  GpuObject sampledFrame_;
  GpuObject depth_;
};

}  // namespace engine
