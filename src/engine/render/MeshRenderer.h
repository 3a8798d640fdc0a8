#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a mesh, at the level of detail that its size on screen asks for. Public members are template fields.
class MeshRenderer : public Renderer {
 public:
  void Fields(FieldVisitor& field) override;

  /// Round the mesh as it stands now.
  virtual Bounds WorldBounds() const;

  Asset<Mesh> mesh;
  /// One for each part of the mesh; a model fills them in. In a template, `material` addresses the first.
  std::vector<Material> materials;
  /// The whole that this mesh is part of, and its height in its own units. Where they are set, they choose
  /// the level of detail, so that all parts switch together.
  Ref<Object> body;
  float bodyHeight = 0;

 private:
  void Submit(DrawList& list) const final;
  /// The matrices from the mesh's space to the world: one, or one for each joint.
  virtual void SubmitPose(DrawList& list) const;
  virtual bool IsBent() const { return false; }
  float ShareOfPicture(const View& view, const Bounds& bounds) const;
};

/// A mesh that is bent by bones.
class SkinnedMeshRenderer final : public MeshRenderer {
 public:
  void Fields(FieldVisitor& field) override;

  Bounds WorldBounds() const override;

  std::vector<Ref<Object>> bones;

 private:
  void SubmitPose(DrawList& list) const override;
  bool IsBent() const override { return mesh && !mesh->Joints().empty(); }
  Mat4 JointToWorld(size_t joint) const;
};

}  // namespace engine
