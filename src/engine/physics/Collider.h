#pragma once

#include "engine/core/Math.h"
#include "engine/core/NamedEnum.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Resources.h"

namespace engine {

class Mesh;

NAMED_ENUM(Axis, X, Y, Z);

/// A shape that rays, overlaps and bodies meet while it is running. It follows its object's pose, scale and
/// layer, also on an animated bone. Public members are template fields, read when it is enabled.
class Collider : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  Vec3 center;
  /// Reports what is inside it instead of blocking it, whether or not either side has a body. Rays pass
  /// through.
  bool trigger = false;
  /// A trigger or a body on this object meets only these layers.
  LayerMask meets;
};

class BoxCollider final : public Collider {
 public:
  void Fields(FieldVisitor& field) override;

  Vec3 size{1};
};

class SphereCollider final : public Collider {
 public:
  void Fields(FieldVisitor& field) override;

  float radius = 0.5f;
};

class CapsuleCollider final : public Collider {
 public:
  void Fields(FieldVisitor& field) override;

  float radius = 0.5f;
  /// From tip to tip.
  float height = 2;
  Axis axis = Axis::Y;
};

/// For scenery. Without a `mesh` it takes that of the object's MeshRenderer.
class MeshCollider final : public Collider {
 public:
  void Fields(FieldVisitor& field) override;

  Asset<Mesh> mesh;
};

}  // namespace engine
