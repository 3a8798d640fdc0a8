#pragma once

#include <memory>

#include "engine/physics/Shape.h"
#include "engine/scene/Resources.h"

namespace engine {

class Mesh;

/// A mesh's triangles, solid from both sides.
class MeshShape final : public Shape {
 public:
  /// The mesh has at least one triangle.
  MeshShape(Asset<Mesh> mesh, Vec3 offset);
  ~MeshShape() override;

  std::optional<Hit> Cast(const Mat4& world, Vec3 origin, Vec3 direction, float length) const override;
  bool AnyPiece(const Mat4& world, const Extent& near, const PieceVisitor& visit) const override;
  void AddTriangles(const Mat4& world, std::vector<Vec3>& corners) const override;

 private:
  struct Tree;

  /// From the mesh's space to the world.
  Mat4 Placement(const Mat4& world) const;
  /// Built when it is first searched.
  Tree& SearchTree() const;

  Asset<Mesh> mesh_;
  Vec3 offset_;
  mutable std::unique_ptr<Tree> tree_;
};

}  // namespace engine
