#include "engine/render/Overlay.h"

namespace engine {

void Overlay::Add(const Look& look, const std::array<Vertex, 4>& corners) {
  const Material* material = look.material && !look.material->shader.empty() ? look.material : nullptr;
  const auto continues = [&](const Batch& batch) {
    return batch.texture == look.texture && batch.material == material && batch.clip.min == look.clip.min &&
           batch.clip.max == look.clip.max;
  };
  if (batches_.empty() || !continues(batches_.back())) {
    batches_.push_back({look.texture, material, look.clip, quads_.size()});
  }
  ++batches_.back().count;

  Quad& quad = quads_.emplace_back();
  for (size_t i = 0; i < quad.size(); ++i) {
    quad[i] = {Vec3(corners[i].position, 0), corners[i].uv, Premultiplied(corners[i].color, look.additive)};
  }
}

void Overlay::CoverAll() {
  quads_.clear();
  batches_.clear();
  coversAll_ = true;
}

}  // namespace engine
