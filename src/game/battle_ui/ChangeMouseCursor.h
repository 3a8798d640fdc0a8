#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace game {

/// Draws a small picture in place of the system's pointer.
class ChangeMouseCursor final : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& field) override;

  engine::Asset<engine::Sprite> mouseTexture;

 private:
  void Started() override;
  void Frame() override;
  void Disabled() override;

  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Image> pointer;
};

}  // namespace game
