#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "engine/render/gpu/GpuObject.h"

namespace engine {

/// Vertices and their indices in the graphics library's hands.
class VertexArray {
 public:
  /// Floats within a vertex. Its place in the list is its location in the shaders.
  struct Attribute {
    int count;
    size_t offset;
  };

  VertexArray() = default;
  VertexArray(size_t vertexSize, std::initializer_list<Attribute> attributes);

  explicit operator bool() const { return static_cast<bool>(array_); }
  void SetVertices(std::span<const std::byte> bytes, bool everyFrame);
  void SetIndices(std::span<const uint32_t> indices);
  void Bind() const;

 private:
  GpuObject array_;
  GpuObject vertices_;
  GpuObject indices_;
};

}  // namespace engine
