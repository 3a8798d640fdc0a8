#include "engine/render/Overlay.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <tuple>

namespace engine {

namespace {

/// Beyond this many batches, working out a better order costs more than the draw calls that it saves.
constexpr size_t kMostRegrouped = 128;

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

void Overlay::Add(const Look& look, const std::array<Vertex, 4>& corners) {
  const Material* material = look.material && !look.material->shader.empty() ? look.material : nullptr;
  const Batch added{look.texture, material, look.clip, quads_.size()};
  if (batches_.empty() || !batches_.back().LooksLike(added)) batches_.push_back(added);
  ++batches_.back().count;

  Quad& quad = quads_.emplace_back();
  for (size_t i = 0; i < quad.size(); ++i) {
    quad[i] = {Vec3(corners[i].position, 0), corners[i].uv, Premultiplied(corners[i].color, look.additive)};
  }
}

std::vector<size_t> Overlay::DrawingOrder() const {
  const size_t count = batches_.size();
  std::vector<size_t> order(count);
  std::iota(order.begin(), order.end(), 0);
  if (count > kMostRegrouped) return order;
  std::vector<Rect> areas;
  areas.reserve(count);
  for (const Batch& batch : batches_) areas.push_back(AreaOf(batch));
  // A batch goes into the lowest layer above all the earlier ones that it overlaps, or level with them where
  // they look the same. Batches in one layer that look different do not overlap, so their order is free.
  std::vector<int> layers(count, 0);
  for (size_t later = 0; later < count; ++later) {
    for (size_t earlier = 0; earlier < later; ++earlier) {
      if (!Overlap(areas[earlier], areas[later])) continue;
      const int above = batches_[earlier].LooksLike(batches_[later]) ? 0 : 1;
      layers[later] = std::max(layers[later], layers[earlier] + above);
    }
  }
  // Within a layer, those that look alike follow the first of them.
  std::vector<size_t> firstAlike(count);
  for (size_t batch = 0; batch < count; ++batch) {
    firstAlike[batch] = batch;
    for (size_t earlier = 0; earlier < batch; ++earlier) {
      if (layers[earlier] == layers[batch] && batches_[earlier].LooksLike(batches_[batch])) {
        firstAlike[batch] = earlier;
        break;
      }
    }
  }
  std::ranges::sort(order, {},
                    [&](size_t batch) { return std::tuple(layers[batch], firstAlike[batch], batch); });
  return order;
}

Rect Overlay::AreaOf(const Batch& batch) const {
  Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (size_t quad = batch.first; quad < batch.first + batch.count; ++quad) {
    for (const QuadCorner& corner : quads_[quad]) {
      area.min = glm::min(area.min, Vec2(corner.position));
      area.max = glm::max(area.max, Vec2(corner.position));
    }
  }
  return {glm::max(area.min, batch.clip.min), glm::min(area.max, batch.clip.max)};
}

void Overlay::CoverAll() {
  quads_.clear();
  batches_.clear();
  coversAll_ = true;
}

}  // namespace engine
