/*
 * Gathers a view's meshes and quads and turns them into ordered draw items. Meshes wait in a list
 * with their matrices, since their levels depend on a factor that comes only with Finish, while
 * visible quads become see-through items at once. Items address matrix rows and quads by first
 * place and count, so what belongs to one Begin call must be added before the next. Finish splits
 * the meshes into parts, joins skinned pieces, sorts, and then moves the quads.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <string_view>
#include <tuple>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/render/JoinedParts.h"
#include "engine/render/gpu/QuadBuffer.h"

namespace engine {

DrawList::QuadLook DrawList::QuadLook::Of(const Material& material, const Texture* texture) {
  return {texture, material.shader.empty() ? nullptr : &material, material.fogged};
}

void DrawList::BeginMesh(const Shown& shown, const Bounds& bounds, int order, bool skinned) {
  meshes_.emplace_back(shown,
                       Item{.skinned = skinned, .first = rows_.size(), .bounds = bounds, .order = order});
}

void DrawList::AddMatrix(const Mat4& meshToWorld) {
  const Mat4 rows = glm::transpose(meshToWorld);
  // Transposed, the first three rows hold the translation in w, so the eye is taken off there: a
  // mesh at x = 1005 seen from x = 1000 gets 5. The fourth row of an affine matrix is 0, 0, 0, 1
  // and is left out.
  for (int axis = 0; axis < 3; ++axis) rows_.push_back(rows[axis] - Vec4(0, 0, 0, view_.eye[axis]));
  meshes_.back().second.count += 3;
}

void DrawList::AddParts(const Shown& shown, Item item, float detail) {
  item.mesh = &shown.mesh;
  for (const Mesh::Part& part : shown.mesh->LevelFor(shown.shareOfPicture * detail).parts) {
    item.part = &part;
    // The item points into the renderer's materials or the mesh's, so both must stay in place
    // until it is drawn.
    item.material = part.material < shown.materials.size() ? &shown.materials[part.material]
                                                           : &shown.mesh->Materials()[part.material];
    (IsSeeThrough(item.material->blending) ? seeThrough_ : solid_).push_back(item);
  }
}

void DrawList::JoinBodies() {
  struct Body {
    size_t lead;
    std::vector<JoinedParts::Piece> pieces;
  };
  std::vector<Body> bodies;
  std::vector<Item> kept;
  for (const Item& item : solid_) {
    const auto body =
        std::ranges::find_if(bodies, [&](const Body& body) { return SharesBody(kept[body.lead], item); });
    if (body == bodies.end()) {
      // The lead is a place in `kept` and not a pointer, because the vector may move its items as
      // it grows.
      if (item.skinned) bodies.push_back({kept.size(), {{item.part, item.mesh}}});
      kept.push_back(item);
    } else {
      body->pieces.push_back({item.part, item.mesh});
      kept[body->lead].bounds.Include(item.bounds);
    }
  }
  for (const Body& body : bodies) {
    if (body.pieces.size() > 1)
      kept[body.lead].part = &PerRun<JoinedParts>().Of(body.pieces, Time::UnscaledNow());
  }
  solid_ = std::move(kept);
}

bool DrawList::SharesBody(const Item& one, const Item& other) const {
  // The same rows bend the pieces alike, so that a joined part is drawn exactly as its pieces would be.
  return other.skinned && one.order == other.order && std::ranges::equal(Pose(one), Pose(other)) &&
         *one.material == *other.material;
}

void DrawList::BeginQuads(const QuadLook& look, int order) {
  open_ = {.look = look, .first = quads_.size(), .order = order};
}

void DrawList::AddQuad(const Quad& quad) {
  Bounds bounds;
  for (const QuadCorner& corner : quad) bounds.Include(corner.position);
  if (!view_.Sees(bounds)) return;
  // The item is added with its first visible quad, so a batch that is wholly out of sight leaves
  // none.
  if (quads_.size() == open_.first) seeThrough_.push_back(open_);
  seeThrough_.back().bounds.Include(bounds);
  ++seeThrough_.back().count;
  for (QuadCorner& corner : quads_.emplace_back(quad)) corner.position -= view_.eye;
}

size_t DrawList::TrianglesAt(float detail) const {
  size_t triangles = 2 * quads_.size();
  for (const auto& [shown, item] : meshes_) {
    for (const Mesh::Part& part : shown.mesh->LevelFor(shown.shareOfPicture * detail).parts)
      triangles += part.indices.size() / 3;
  }
  return triangles;
}

void DrawList::Finish(float detail, QuadBuffer& buffer) {
  for (const auto& [shown, item] : meshes_) AddParts(shown, item, detail);
  JoinBodies();
  for (Item& item : solid_) {
    // The centre's distance plus half the diagonal: flat ground of 100 by 100 whose centre is 10
    // away counts as about 81, behind a cube of 2 units that is 20 away and counts as about 22.
    item.distance = glm::distance(view_.eye, item.bounds.Center()) + glm::length(item.bounds.Size()) / 2;
  }
  for (Item& item : seeThrough_) item.distance = glm::distance(view_.eye, item.bounds.Center());
  // What is drawn alike goes together, since a software renderer takes longer to change programs than to
  // shade pixels that are covered later. Among those alike, by the far side, so that the ground comes after
  // what stands on it.
  std::ranges::stable_sort(solid_, {}, [](const Item& item) {
    const Material& material = *item.material;
    const auto texture = material.texture ? std::string_view(material.texture->Path()) : std::string_view();
    return std::tuple(item.skinned, std::string_view(material.shader), material.blending, material.lit,
                      material.glowTexture != nullptr, texture, item.distance);
  });
  std::ranges::stable_sort(seeThrough_, {},
                           [](const Item& item) { return std::pair(item.order, -item.distance); });

  std::vector<Item> merged;
  for (Item item : seeThrough_) {
    // The quads are appended in sorted order, since a merged item only adds up counts and so needs
    // its quads side by side in the buffer. From here on `first` is a place in the buffer, no
    // longer in `quads_`. A mesh part in between prevents a merge, which keeps the drawing order.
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
