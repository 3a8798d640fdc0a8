#pragma once

#include <vector>

#include "game/ui/ProgressScreen.h"

namespace game {

/// The screen before a battle, which loads the selected stage's battlefield behind a picture and a tip.
class UILoadingPanel final : public ProgressScreen {
 public:
  void Fields(engine::FieldVisitor& field) override;

 private:
  void Created() override;
  void Started() override;
  void Frame() override { Advance(*rate); }

  engine::Routine AnimateDots();

  engine::Ref<engine::Text> rate;
  engine::Ref<engine::Text> text_Tips;
  engine::Ref<engine::Text> text_Load;
  engine::Ref<engine::Text> text_Going;
  engine::Ref<engine::Image> JumpImage;
  engine::Ref<engine::Image> Image_Bg;
  std::vector<engine::Asset<engine::Sprite>> bgSprites;
};

}  // namespace game
