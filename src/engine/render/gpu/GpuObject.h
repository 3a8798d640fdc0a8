#pragma once

namespace engine {

/// Owns one object of the graphics library. It may outlive the context that it was made in, and then reads as
/// empty.
class GpuObject {
 public:
  enum class Kind { Texture, Sampler, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

  GpuObject() = default;
  explicit GpuObject(Kind kind);
  GpuObject(GpuObject&& other) noexcept;
  GpuObject& operator=(GpuObject&& other) noexcept;
  ~GpuObject();

  /// The context is about to end, and takes every object with it.
  static void ForgetAll();

  /// 0 when empty.
  unsigned Name() const;
  explicit operator bool() const { return Name() != 0; }

 private:
  Kind kind_ = Kind::Texture;
  unsigned name_ = 0;
  int context_ = 0;
};

}  // namespace engine
