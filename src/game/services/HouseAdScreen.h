#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

/// A full-screen house advertisement: slides that follow each other, a countdown and a close button.
class HouseAdScreen final : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& field) override;

  void Open();
  /// Closes it when its time is over.
  void Advance(float deltaSeconds);
  bool IsOpen() const { return Owner().IsActive(); }
  bool RanToItsEnd() const { return elapsed >= seconds; }

 private:
  void Draw();

  float seconds = 5;
  /// Each has an equal share of the time, fades in over the one before, and slowly grows.
  std::vector<engine::Ref<engine::CanvasGroup>> slides;
  engine::Ref<engine::Text> countdown;
  engine::Ref<engine::Slider> progress;
  engine::Ref<engine::Button> close;
  float elapsed = 0;
};

}  // namespace game
