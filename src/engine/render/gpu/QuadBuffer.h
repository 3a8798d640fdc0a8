#pragma once

#include <span>
#include <vector>

#include "engine/render/Quad.h"
#include "engine/render/gpu/Gpu.h"
#include "engine/render/gpu/VertexArray.h"

namespace engine {

/// All of a frame's quads, handed to the graphics library in one piece.
class QuadBuffer {
 public:
  QuadBuffer();

  void Clear() { quads_.clear(); }
  /// Returns the place of the first.
  size_t Append(std::span<const Quad> quads);
  void Upload();
  void Draw(Gpu& gpu, size_t first, size_t count) const;

 private:
  std::vector<Quad> quads_;
  VertexArray array_;
  size_t indexedQuads_ = 0;
};

}  // namespace engine
