#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace game {

/// A gleam that sweeps across a control every two seconds.
class ImageSlider final : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& field) override;

 private:
  void Enabled() override;
  void Disabled() override;

  void Sweep();
  void Rest();

  engine::Vec3 startPos;
  engine::Vec3 endPos;
  engine::Color low{1, 1, 1, 0};
  engine::Color high;
  /// Its own image when not set.
  engine::Ref<engine::Image> myImage;
  engine::Tween Fade1;
  engine::Tween Fade2;
  engine::Tween Move;
};

}  // namespace game
