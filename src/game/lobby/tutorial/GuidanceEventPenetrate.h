#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"

namespace game {

/// Lets presses through its object within one image's rectangle.
class GuidanceEventPenetrate final : public engine::Component, public engine::PressFilter {
 public:
  void SetTargetImage(const engine::Ref<engine::Image>& image) { _targetImage = image; }

  bool TakesPress(engine::Vec2 screenPoint) const override {
    return !_targetImage || !_targetImage->Area().Contains(screenPoint);
  }

 private:
  engine::Ref<engine::Image> _targetImage;
};

}  // namespace game
