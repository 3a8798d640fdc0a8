#pragma once

#include "engine/render/Screen.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

/// A developer's switches for the resolution and the quality level.
class DebugText final : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& field) override { VISIT_FIELDS(field, IsOpen, index); }

  /// Halves the resolution at the end of this frame.
  void Open() { IsOpen = true; }
  /// Applies the quality level `index`; one beyond the best starts again at 0.
  void CutOpen() {
    if (index >= 0 && index <= engine::Screen::kBestQuality) engine::Screen::SetQuality(index);
    if (index == engine::Screen::kBestQuality + 1) index = 0;
  }

  int index = 0;

 private:
  void LateFrame() override {
    if (std::exchange(IsOpen, false)) engine::Screen::SetResolution(engine::Screen::Size() / 2);
  }

  bool IsOpen = false;
};

}  // namespace game
