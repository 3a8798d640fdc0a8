#pragma once

#include <string>

#include "engine/ui/Rectangle.h"

namespace game {

/// Keeps a tutorial step's click area over a control of another panel, and the step's hint beside it. Without
/// that control both stay in the middle of the screen, so the step can still be passed.
class TutorialSpot final : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& field) override;

 private:
  void Created() override;
  void Enabled() override { Follow(); }
  void LateFrame() override { Follow(); }

  void Follow();
  void Cover(engine::Rect screenArea);
  void PlaceHint();

  /// Its path below the panels' canvas.
  std::string control;
  engine::Ref<engine::Rectangle> hint;
  engine::Ref<engine::Object> hand;
};

}  // namespace game
