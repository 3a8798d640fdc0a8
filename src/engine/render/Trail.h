#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Quad.h"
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

 private:
  struct Point {
    Vec3 position;
    float age = 0;
  };
  using Edge = std::array<QuadCorner, 2>;

  void Enabled() override;
  void Animate() override;
  void DropOldPoints();
  void Submit(DrawList& list) const override;
  /// Across the ribbon at a point that lies this share of the way to its far end.
  Edge EdgeAt(size_t index, float share, Vec3 eye) const;

  /// The newest first.
  std::vector<Point> points_;
};

}  // namespace engine
