/*
 * Draws into an offscreen texture, by way of a multisampled renderbuffer when samples are asked
 * for. Begin reallocates when the size or the sample count changes, and binds the frame to draw
 * into. End resolves the samples into the texture and binds the window again.
 */
#include "engine/render/gpu/RenderTarget.h"

#include <GLES3/gl3.h>

namespace engine {

void RenderTarget::Begin(glm::ivec2 size, int samples) {
  if (size != size_ || samples != samples_) {
    *this = {};
    // Set after the reset, which clears these two as well as dropping the old objects.
    size_ = size;
    samples_ = samples;
    Allocate();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, (samples_ > 0 ? sampledFrame_ : textureFrame_).Name());
  glViewport(0, 0, size_.x, size_.y);
}

unsigned RenderTarget::End() {
  if (samples_ > 0) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, textureFrame_.Name());
    // Reads from sampledFrame_, which Begin bound for reading as well as drawing, so it must still
    // be bound here. Depth is not copied.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return texture_.Name();
}

void RenderTarget::Allocate() {
  texture_ = GpuObject(GpuObject::Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, texture_.Name());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size_.x, size_.y);
  textureFrame_ = GpuObject(GpuObject::Kind::Framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, textureFrame_.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.Name(), 0);
  if (samples_ > 0) {
    sampledFrame_ = GpuObject(GpuObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, sampledFrame_.Name());
    sampledColor_ = AttachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8);
  }
  // Goes to the frame that was bound last: sampledFrame_ with samples, otherwise textureFrame_.
  // Its sample count has to match that frame's colour.
  depth_ = AttachStorage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
}

GpuObject RenderTarget::AttachStorage(unsigned attachment, unsigned format) const {
  GpuObject storage(GpuObject::Kind::Renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, storage.Name());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, format, size_.x, size_.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.Name());
  return storage;
}

}  // namespace engine
