#pragma once

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A flat picture in the object's xy plane, unlit and seen from both sides; sprites that look alike share a
/// draw call. Public members are template fields.
class SpriteRenderer final : public Renderer {
 public:
  void Fields(FieldVisitor& field) override;

  Color Tint() const { return color; }
  void SetTint(Color tint) { color = tint; }
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  Asset<Sprite> sprite;
  Color color;
  Vec2 size{1};
  /// Turns to face the camera.
  bool billboard = false;
  Material material{.blending = Blending::Alpha, .lit = false};

 private:
  void Submit(DrawList& list) const override;
};

}  // namespace engine
