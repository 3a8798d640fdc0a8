#include "engine/render/gpu/Gpu.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <limits>

#include "engine/core/Errors.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

constexpr std::string_view kSoftwareRenderers[] = {"llvmpipe", "softpipe", "SwiftShader", "Software"};
constexpr GLenum kMaxAnisotropy = 0x84FE;
/// Triangles in the smallest piece that a draw is split into for handing over. A frame so small that its
/// parts would be smaller is handed over in fewer parts, which costs less than many tiny draws.
constexpr int kSmallestPiece = 64;

bool Mentions(GLenum subject, std::string_view word) {
  const auto* text = reinterpret_cast<const char*>(glGetString(subject));
  return text && std::string_view(text).find(word) != std::string_view::npos;
}

}  // namespace

Gpu::Gpu()
    : hardware_(
          std::ranges::none_of(kSoftwareRenderers, [](auto name) { return Mentions(GL_RENDERER, name); })),
      anisotropic_(hardware_ && Mentions(GL_EXTENSIONS, "GL_EXT_texture_filter_anisotropic")) {
  for (const Edges edges : {Edges::Clamp, Edges::Repeat}) {
    const GpuObject& sampler = samplers_[static_cast<int>(edges)] = GpuObject(GpuObject::Kind::Sampler);
    const GLint wrap = edges == Edges::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glSamplerParameteri(sampler.Name(), GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler.Name(), GL_TEXTURE_WRAP_T, wrap);
  }
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
}

void Gpu::BeginFrame() {
  counts_ = {};
  if (filteredFor_ != Screen::Quality()) SetFilters(Screen::Quality());
}

void Gpu::HandOverEvery(size_t triangles) {
  // In every frame, however small, so that the renderer takes turns between the same batches of work: one
  // that is left alone keeps hold of the textures that it drew with.
  if (!hardware_) nextHandOver_ = handOverEvery_ = static_cast<int>(std::max<size_t>(triangles, 1));
}

void Gpu::SetFilters(int quality) {
  filteredFor_ = quality;
  // Blending two mipmaps doubles the cost of a software renderer's dearest step.
  const GLint shrinking = hardware_ && quality > 0 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
  for (const GpuObject& sampler : samplers_) {
    glSamplerParameteri(sampler.Name(), GL_TEXTURE_MIN_FILTER, shrinking);
    if (anisotropic_) glSamplerParameteri(sampler.Name(), kMaxAnisotropy, std::max(1, 2 * quality));
  }
}

const Program& Gpu::Use(const std::string& usual, int features, const Material* material) {
  const bool own = material && !material->shader.empty();
  const Program& program = Find(own ? material->shader : usual, usual, features);
  program.Use();
  if (!own) return program;
  for (const auto& [name, value] : material->numbers) program.Set(name, value);
  for (const auto& [name, value] : material->vectors) program.Set(name, value);
  return program;
}

const Program& Gpu::Find(const std::string& name, const std::string& usual, int features) {
  const auto [entry, isNew] = programs_.try_emplace({name, usual, features});
  std::unique_ptr<Program>& program = entry->second;
  if (name == usual && !program) program = std::make_unique<Program>(name, usual, features);
  if (isNew && !program) Guarded([&] { program = std::make_unique<Program>(name, usual, features); });
  if (!program) return Find(usual, usual, features);
  if (isNew) {
    program->Use();
    program->Set("uGlowTexture", kGlowUnit);
  }
  return *program;
}

void Gpu::Bind(const Texture& texture, Edges edges, int unit) {
  // A first use uploads through the active unit, which must not be one that is already set up.
  glActiveTexture(GL_TEXTURE0 + unit);
  BindName(texture.Uploaded(), edges, unit);
}

void Gpu::BindName(unsigned texture, Edges edges, int unit) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindSampler(unit, samplers_[static_cast<int>(edges)].Name());
}

void Gpu::SetBlending(Blending blending) {
  const bool blended = IsSeeThrough(blending);
  (blended ? glEnable : glDisable)(GL_BLEND);
  glDepthMask(!blended);
  if (blended) glBlendFunc(GL_ONE, blending == Blending::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void Gpu::DrawTriangles(size_t firstIndex, size_t indexCount) {
  do {
    const size_t count = std::min(indexCount, 3 * LongestPiece());
    const auto* offset =
        reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t));  // NOLINT(performance-no-int-to-ptr)
    glDrawElements(GL_TRIANGLES, static_cast<int>(count), GL_UNSIGNED_INT, offset);
    counts_.triangles += static_cast<int>(count / 3);
    ++counts_.drawCalls;
    if (handOverEvery_ > 0 && counts_.triangles >= nextHandOver_) {
      glFlush();
      nextHandOver_ = counts_.triangles + handOverEvery_;
    }
    firstIndex += count;
    indexCount -= count;
  } while (indexCount > 0);
}

size_t Gpu::LongestPiece() const {
  // A draw that would reach past two hand-overs is split, so that a frame is handed over in as many parts as
  // its triangles call for, however they are batched.
  if (handOverEvery_ == 0) return std::numeric_limits<size_t>::max() / 3;
  return static_cast<size_t>(
      std::max(nextHandOver_ + handOverEvery_ - 1 - counts_.triangles, kSmallestPiece));
}

}  // namespace engine
