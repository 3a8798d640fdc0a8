#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/NamedEnum.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Resources.h"

namespace engine {

class Mesh;
class Shape;

NAMED_ENUM(Axis, X, Y, Z);

/// A shape that rays, overlaps and bodies meet while it is running. It follows its object's pose, scale and
/// layer, also on an animated bone. Public members are template fields, read when it is enabled.
class Collider : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  /// Adds its surface in the world, running or not, three corners to a triangle. Round ones give their boxes.
  void AddTriangles(std::vector<Vec3>& corners) const;

  Vec3 center;
  /// Reports what is inside it instead of blocking it, whether or not either side has a body. Rays pass
  /// through.
  bool trigger = false;
  /// A trigger or a body on this object meets only these layers.
  LayerMask meets;

 private:
  void Enabled() override;
  void Disabled() override;
  void LayerChanged() override;

  virtual std::shared_ptr<const Shape> MakeShape() const = 0;

  /// The layer under which it is listed while it runs.
  int listedLayer_ = 0;
};

class BoxCollider final : public Collider {
 public:
  void Fields(FieldVisitor& field) override;

  Vec3 size{1};

 private:
  std::shared_ptr<const Shape> MakeShape() const override;
};

class SphereCollider final : public Collider {
 public:
  void Fields(FieldVisitor& field) override;

  float radius = 0.5f;

 private:
  std::shared_ptr<const Shape> MakeShape() const override;
};

class CapsuleCollider final : public Collider {
 public:
  void Fields(FieldVisitor& field) override;

  float radius = 0.5f;
  /// From tip to tip.
  float height = 2;
  Axis axis = Axis::Y;

 private:
  std::shared_ptr<const Shape> MakeShape() const override;
};

/// For scenery. Without a `mesh` it takes that of the object's MeshRenderer.
class MeshCollider final : public Collider {
 public:
  void Fields(FieldVisitor& field) override;

  Asset<Mesh> mesh;

 private:
  std::shared_ptr<const Shape> MakeShape() const override;
};

}  // namespace engine
