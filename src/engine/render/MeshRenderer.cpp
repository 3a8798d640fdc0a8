/*
 * Hands a mesh in sight to the draw list, with its bounds, its share of the picture and its
 * matrices. Submit is the same for both renderers; the skinned one supplies its own bounds and
 * pose, and falls back to the plain ones while its mesh has no joints.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {
namespace {

/// At the lowest quality, levels are chosen as if everything were this much smaller.
constexpr float kLowestDetail = 0.6f;

}  // namespace

void MeshRenderer::Fields(FieldVisitor& field) {
  Renderer::Fields(field);
  field("mesh", mesh);
  field("materials", materials);
  // Comes after `mesh` and `materials` and before `material`, so that the latter changes the
  // mesh's own first material when no list was given.
  if (materials.empty() && mesh) materials = mesh->Materials();
  Material withoutMesh;
  field("material", materials.empty() ? withoutMesh : materials.front());
  field("body", body);
  field("bodyHeight", bodyHeight);
}

Bounds MeshRenderer::WorldBounds() const {
  return mesh ? mesh->Extent().Transformed(Owner().WorldMatrix()) : Bounds();
}

void MeshRenderer::Submit(DrawList& list) const {
  const Bounds bounds = WorldBounds();
  if (!list.Seen().Sees(bounds)) return;
  list.BeginMesh({mesh, materials, ShareOfPicture(list.Seen(), bounds)}, bounds, order, IsBent());
  SubmitPose(list);
}

void MeshRenderer::SubmitPose(DrawList& list) const { list.AddMatrix(Owner().WorldMatrix()); }

float MeshRenderer::ShareOfPicture(const View& view, const Bounds& bounds) const {
  const float height = body ? bodyHeight * std::abs(body->WorldScale().y) : bounds.Size().y;
  const float distance = body ? glm::distance(view.eye, body->Position()) : bounds.DistanceTo(view.eye);
  // At half the best quality this gives 0.8. At a distance of 0 the share is unlimited, which
  // picks the finest level.
  const float detail = Lerp(kLowestDetail, 1.f, static_cast<float>(Screen::Quality()) / Screen::kBestQuality);
  return distance > 0 ? view.ShareOfPicture(height, distance) * detail : kUnlimited;
}

void SkinnedMeshRenderer::Fields(FieldVisitor& field) {
  MeshRenderer::Fields(field);
  field("bones", bones);
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
  if (!IsBent()) return MeshRenderer::WorldBounds();
  Bounds bounds;
  for (size_t i = 0; i < mesh->Joints().size(); ++i) {
    // The reach is already in the joint's space, whereas the vertices in SubmitPose are in the
    // mesh's and need meshToJoint first.
    bounds.Include(mesh->Joints()[i].reach.Transformed(JointToWorld(i)));
  }
  return bounds;
}

void SkinnedMeshRenderer::SubmitPose(DrawList& list) const {
  if (!IsBent()) return list.AddMatrix(Owner().WorldMatrix());
  for (size_t i = 0; i < mesh->Joints().size(); ++i) {
    list.AddMatrix(JointToWorld(i) * mesh->Joints()[i].meshToJoint);
  }
}

Mat4 SkinnedMeshRenderer::JointToWorld(size_t joint) const {
  // The inverse leads from the joint's rest place to the mesh. In SubmitPose it cancels
  // meshToJoint, which leaves the owner's matrix.
  if (joint < bones.size() && bones[joint]) return bones[joint]->WorldMatrix();
  // What a lost bone carried stays in its rest pose.
  return Owner().WorldMatrix() * glm::inverse(mesh->Joints()[joint].meshToJoint);
}

}  // namespace engine
