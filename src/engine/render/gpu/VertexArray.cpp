/*
 * Ties a vertex buffer and an index buffer to a vertex array object, so that Bind alone makes both
 * ready for a draw. The constructor records the layout once, and later uploads replace the
 * contents without touching it.
 */
#include "engine/render/gpu/VertexArray.h"

#include <GLES3/gl3.h>

namespace engine {

VertexArray::VertexArray(size_t vertexSize, std::initializer_list<Attribute> attributes)
    : array_(GpuObject::Kind::VertexArray),
      vertices_(GpuObject::Kind::Buffer),
      indices_(GpuObject::Kind::Buffer) {
  Bind();
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.Name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Name());
  GLuint location = 0;
  for (const Attribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    // Takes the buffer now bound to GL_ARRAY_BUFFER as the attribute's source, so vertices_ must
    // be bound before.
    glVertexAttribPointer(
        location++, attribute.count, GL_FLOAT, GL_FALSE, static_cast<int>(vertexSize),
        reinterpret_cast<const void*>(attribute.offset));  // NOLINT(performance-no-int-to-ptr)
  }
}

void VertexArray::SetVertices(std::span<const std::byte> bytes, bool everyFrame) {
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.Name());
  glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(),
               everyFrame ? GL_STREAM_DRAW : GL_STATIC_DRAW);
}

void VertexArray::SetIndices(std::span<const uint32_t> indices) {
  // The index buffer's binding belongs to the current vertex array; without this the upload would
  // go to another one's indices.
  Bind();
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), GL_STATIC_DRAW);
}

void VertexArray::Bind() const { glBindVertexArray(array_.Name()); }

}  // namespace engine
