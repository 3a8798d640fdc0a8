#pragma once

#include <map>
#include <span>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/gpu/GpuObject.h"

namespace engine {

/// A vertex and a fragment shader from "Shaders/", linked.
class Program {
 public:
  /// Each is defined for the sources as a macro of its name in capitals.
  enum Feature {
    kTextured = 1 << 0,
    kSkinned = 1 << 1,
    kLit = 1 << 2,
    kPixelLit = 1 << 3,
    kGlowing = 1 << 4,
    kCutout = 1 << 5,
    kBlended = 1 << 6,
    kFogged = 1 << 7,
    kEffects = 1 << 8,
  };

  /// A stage that `name` lacks is the one of `usual`. Throws a ContentError when it has neither, or when the
  /// sources do not compile.
  Program(const std::string& name, const std::string& usual, int features);

  void Use() const;

  // These need the program to be in use, and pass over a uniform that it does not have.
  void Set(std::string_view uniform, int value) const;
  void Set(std::string_view uniform, float value) const;
  void Set(std::string_view uniform, Vec2 value) const;
  void Set(std::string_view uniform, Vec3 value) const;
  void Set(std::string_view uniform, Vec4 value) const { Set(uniform, std::span(&value, 1)); }
  void Set(std::string_view uniform, Color color) const;
  void Set(std::string_view uniform, const Mat4& value) const;
  void Set(std::string_view uniform, std::span<const Vec4> values) const;

 private:
  void Attach(unsigned stage, const std::string& file, int features);
  void DetachShaders();
  void ListUniforms();
  int Locate(std::string_view uniform) const;

  GpuObject object_{GpuObject::Kind::Program};
  std::map<std::string, int, std::less<>> uniforms_;
};

}  // namespace engine
