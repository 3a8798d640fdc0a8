#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Turns its object with the mouse.
class MouseLook2 final : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& field) override;

 private:
  void Created() override;
  void Frame() override;

  float sensitivityHor = 9;
  float SensitivityVert = 9;
  float _rotationX = 0;
};

}  // namespace game
