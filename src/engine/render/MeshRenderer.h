#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a mesh, at the level of detail that its size on screen asks for. Public members are template fields.
class MeshRenderer : public Renderer {
 public:
  void Fields(FieldVisitor& field) override;

  Asset<Mesh> mesh;
  /// One for each part of the mesh; a model fills them in. In a template, `material` addresses the first.
  std::vector<Material> materials;
};

/// A mesh that is bent by bones.
class SkinnedMeshRenderer final : public MeshRenderer {
 public:
  void Fields(FieldVisitor& field) override;

  std::vector<Ref<Object>> bones;
};

}  // namespace engine
