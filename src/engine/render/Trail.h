#pragma once

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A ribbon along the way that the object has come. Public members are template fields.
class Trail final : public Renderer {
 public:
  void Fields(FieldVisitor& field) override;

  void Clear();

  /// How long a point stays, in scaled seconds.
  float time = 0.2f;
  /// At the object and at the far end, in world units.
  float startWidth = 1;
  float endWidth = 0;
  Color startColor;
  Color endColor{1, 1, 1, 0};
  Material material{.blending = Blending::Additive, .lit = false};
};

}  // namespace engine
