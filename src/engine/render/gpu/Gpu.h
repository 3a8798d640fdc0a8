#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/gpu/Program.h"

namespace engine {

/// The graphics library's state while frames are drawn: programs, texture filters, blending and the counts.
class Gpu {
 public:
  enum class Edges { Clamp, Repeat };
  /// The texture unit of `uGlowTexture`; `uTexture` has the first.
  static constexpr int kGlowUnit = 1;

  /// Needs a context.
  Gpu();

  /// False for a software renderer.
  bool IsHardware() const { return hardware_; }
  void BeginFrame();
  /// A software renderer sorts triangles into tiles on this thread, and its own threads fill the tiles only
  /// once they are handed over. Handing the frame over in parts, each time this many more triangles have been
  /// drawn, lets them fill one part while the next is sorted.
  void HandOverEvery(size_t triangles);
  Graphics::Statistics Counts() const { return counts_; }

  /// Makes current the material's program, with its own uniforms, or else the usual one. A broken shader is
  /// reported once, and the usual one stands in.
  const Program& Use(const std::string& usual, int features, const Material* material = nullptr);
  void Bind(const Texture& texture, Edges edges, int unit = 0);
  void BindName(unsigned texture, Edges edges, int unit = 0);
  /// Shaders give premultiplied colours. What is blended does not write depth.
  void SetBlending(Blending blending);
  /// From the bound vertex array.
  void DrawTriangles(size_t firstIndex, size_t indexCount);

 private:
  const Program& Find(const std::string& name, const std::string& usual, int features);
  void SetFilters(int quality);
  /// The most triangles that the next glDrawElements may have.
  size_t LongestPiece() const;

  bool hardware_ = false;
  bool anisotropic_ = false;
  int filteredFor_ = -1;
  GpuObject samplers_[2];
  std::map<std::tuple<std::string, std::string, int>, std::unique_ptr<Program>> programs_;
  Graphics::Statistics counts_;
  /// Zero on a graphics card, which needs no help.
  int handOverEvery_ = 0;
  int nextHandOver_ = 0;
};

}  // namespace engine
