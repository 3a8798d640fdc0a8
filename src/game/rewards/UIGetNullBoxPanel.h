#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventCenter.h"
#include "game/ui/StackedPanel.h"

namespace game {

/// A box was won while all slots are full: it is opened now, for gold or a video, or given up.
class UIGetNullBoxPanel final : public StackedPanel {
 public:
  void Fields(engine::FieldVisitor& field) override;

 private:
  void Started() override;

  void SetContent();
  void MakeRoomForVideo();
  void Yes();
  void Close();
  void NullPosCallBack();
  void OpenTheBox();

  engine::Ref<engine::Button> btn_Yes, btn_No, btn_Video;
  engine::Ref<engine::Image> image_Box;
  engine::Ref<engine::Text> text_Money, text_Title, text_Content, text_Yes, text_No, text_Open;

  int level = 0;
  /// The price, in gold.
  int money = 0;
  Subscriptions events;
};

}  // namespace game
