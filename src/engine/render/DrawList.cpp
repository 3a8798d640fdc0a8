#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/gpu/QuadBuffer.h"

namespace engine {

DrawList::QuadLook DrawList::QuadLook::Of(const Material& material, const Texture* texture) {
  return {texture, material.shader.empty() ? nullptr : &material, material.fogged};
}

void DrawList::BeginMesh(const Bounds& bounds, int order, bool skinned) {
  open_ = {.skinned = skinned, .first = rows_.size(), .bounds = bounds, .order = order};
}

void DrawList::AddMatrix(const Mat4& meshToWorld) {
  const Mat4 rows = glm::transpose(meshToWorld);
  for (int axis = 0; axis < 3; ++axis) rows_.push_back(rows[axis] - Vec4(0, 0, 0, view_.eye[axis]));
  open_.count += 3;
}

void DrawList::AddPart(const Mesh::Part& part, const Material& material) {
  Item& item = (IsSeeThrough(material.blending) ? seeThrough_ : solid_).emplace_back(open_);
  item.part = &part;
  item.material = &material;
}

void DrawList::BeginQuads(const QuadLook& look, int order) {
  open_ = {.look = look, .first = quads_.size(), .order = order};
}

void DrawList::AddQuad(const Quad& quad) {
  Bounds bounds;
  for (const QuadCorner& corner : quad) bounds.Include(corner.position);
  if (!view_.Sees(bounds)) return;
  if (quads_.size() == open_.first) seeThrough_.push_back(open_);
  seeThrough_.back().bounds.Include(bounds);
  ++seeThrough_.back().count;
  for (QuadCorner& corner : quads_.emplace_back(quad)) corner.position -= view_.eye;
}

void DrawList::Finish(QuadBuffer& buffer) {
  // By the far side, so that the ground comes after what stands on it.
  for (Item& item : solid_) {
    item.distance = glm::distance(view_.eye, item.bounds.Center()) + glm::length(item.bounds.Size()) / 2;
  }
  for (Item& item : seeThrough_) item.distance = glm::distance(view_.eye, item.bounds.Center());
  std::ranges::stable_sort(solid_, {}, &Item::distance);
  std::ranges::stable_sort(seeThrough_, {},
                           [](const Item& item) { return std::pair(item.order, -item.distance); });

  std::vector<Item> merged;
  for (Item item : seeThrough_) {
    if (!item.part) item.first = buffer.Append(std::span(quads_).subspan(item.first, item.count));
    if (!item.part && !merged.empty() && !merged.back().part && merged.back().look == item.look) {
      merged.back().count += item.count;
    } else {
      merged.push_back(item);
    }
  }
  seeThrough_ = std::move(merged);
}

}  // namespace engine
