#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace game {

/// Closes the clear rectangle of its object's image (see Shaders/Guidance) in on a target.
class RectGuidanceController final : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& field) override;

  static engine::Vec2 WorldToCanvasPos(const engine::Canvas& canvas, engine::Vec2 world);

 private:
  static constexpr float _shrinkTime = 0.5f;

  void Created() override;
  void Frame() override;

  /// In the canvas's units. It is measured anew in each frame, since the window can change its shape.
  engine::Rect TargetArea() const;
  void WriteMaterial() const;

  engine::Ref<engine::Image> Target;

  engine::Ref<engine::Canvas> canvas;
  /// Half the clear rectangle's size.
  engine::Vec2 _currentOffset;
  engine::Vec2 _shrinkVelocity;
};

}  // namespace game
