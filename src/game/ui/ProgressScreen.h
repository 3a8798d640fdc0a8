#pragma once

#include <memory>

#include "engine/scene/Scenes.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/StackedPanel.h"

namespace game {

/// A screen that loads the next scene behind a progress bar, and lets it in when the bar is full.
class ProgressScreen : public StackedPanel {
 public:
  void Fields(engine::FieldVisitor& field) override;

 protected:
  void Created() override { engine::Hide(Black); }

  void BeginLoading(const std::string& scene) { _async = engine::Scenes::LoadInBackground(scene); }
  /// One frame of the bar.
  void Advance(engine::Text& label);

  engine::Ref<engine::Slider> processBar;
  engine::Ref<engine::Text> text_Info;
  /// False selects the form for platforms that show no bar.
  bool isAndroid = true;

 private:
  engine::Ref<engine::Image> Black;
  std::shared_ptr<engine::SceneLoad> _async;
  /// The per cent shown, and where the bar stood when the load began.
  int nowProcess = 0;
  float value = 0;
};

}  // namespace game
