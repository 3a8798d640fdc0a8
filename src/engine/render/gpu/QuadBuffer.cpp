/*
 * Collects quads in memory, uploads them together and draws ranges of them as triangles. Append
 * gives the place to pass to Draw later, and Upload has to come between the two.
 */
#include "engine/render/gpu/QuadBuffer.h"

namespace engine {
namespace {

constexpr uint32_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};

}  // namespace

QuadBuffer::QuadBuffer()
    : array_(sizeof(QuadCorner), {{3, offsetof(QuadCorner, position)},
                                  {2, offsetof(QuadCorner, uv)},
                                  {4, offsetof(QuadCorner, color)}}) {}

size_t QuadBuffer::Append(std::span<const Quad> quads) {
  quads_.insert(quads_.end(), quads.begin(), quads.end());
  return quads_.size() - quads.size();
}

void QuadBuffer::Upload() {
  array_.SetVertices(std::as_bytes(std::span(quads_)), true);
  if (quads_.size() <= indexedQuads_) return;
  // The indices depend on the number of quads alone, so they are rebuilt only when it outgrows
  // them, with room for twice as many. Quad 1 gets 4, 5, 6, 4, 6, 7.
  indexedQuads_ = 2 * quads_.size();
  std::vector<uint32_t> indices;
  for (uint32_t quad = 0; quad < indexedQuads_; ++quad) {
    for (const uint32_t corner : kQuadIndices) indices.push_back(4 * quad + corner);
  }
  array_.SetIndices(indices);
}

void QuadBuffer::Draw(Gpu& gpu, size_t first, size_t count) const {
  array_.Bind();
  gpu.DrawTriangles(first * std::size(kQuadIndices), count * std::size(kQuadIndices));
}

}  // namespace engine
