#pragma once

#include "engine/render/Overlay.h"
#include "engine/ui/Rectangle.h"

namespace engine {

struct Brush;

/// Something drawn in its object's Rectangle. Public members are template fields.
class Graphic : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  Rectangle& Area() const;
  Color Tint() const { return color; }
  void SetTint(Color tint) { color = tint; }
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  /// For the canvas.
  virtual void Paint(const Brush& brush) const = 0;

  Color color;
  /// Whether a press on it, even where it is see-through, stops here. A graphic on the object of a pointer
  /// listener always takes presses.
  bool takesPresses = false;

 private:
  void Assembled() override { Area(); }
  void Created() override { Area(); }

  mutable Ref<Rectangle> area_;
};

}  // namespace engine
