/*
 * Creates and deletes graphics library objects, and tags each with the number of the context that
 * it was made in. ForgetAll moves that number on, after which Name() gives 0 for everything made
 * before and the destructor leaves those names alone: a new context may have given the same name
 * to another object.
 */
#include "engine/render/gpu/GpuObject.h"

#include <GLES3/gl3.h>

#include <utility>

namespace engine {
namespace {

// Counts through all runs of the process, because assets can outlive theirs.
int currentContext = 1;

}  // namespace

GpuObject::GpuObject(Kind kind) : kind_(kind), context_(currentContext) {
  switch (kind) {
    case Kind::Texture: glGenTextures(1, &name_); break;
    case Kind::Sampler: glGenSamplers(1, &name_); break;
    case Kind::Buffer: glGenBuffers(1, &name_); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name_); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name_); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name_); break;
    case Kind::Program: name_ = glCreateProgram(); break;
  }
}

GpuObject::GpuObject(GpuObject&& other) noexcept { *this = std::move(other); }

// Swapping hands this one's old object to `other`, whose destructor deletes it. With a temporary
// on the right, as in `x = {}`, that is at the end of the statement.
GpuObject& GpuObject::operator=(GpuObject&& other) noexcept {
  std::swap(kind_, other.kind_);
  std::swap(name_, other.name_);
  std::swap(context_, other.context_);
  return *this;
}

GpuObject::~GpuObject() {
  if (!*this) return;
  switch (kind_) {
    case Kind::Texture: glDeleteTextures(1, &name_); break;
    case Kind::Sampler: glDeleteSamplers(1, &name_); break;
    case Kind::Buffer: glDeleteBuffers(1, &name_); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &name_); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &name_); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name_); break;
    case Kind::Program: glDeleteProgram(name_); break;
  }
}

void GpuObject::ForgetAll() { ++currentContext; }

unsigned GpuObject::Name() const { return context_ == currentContext ? name_ : 0; }

}  // namespace engine
