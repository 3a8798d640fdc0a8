#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "game/ui/StackedPanel.h"

namespace game {

/// The gold and the silver track of rewards for the campaign's progress: a list of `VipItem`s.
class UIVipGiftPanel final : public StackedPanel {
 public:
  void Fields(engine::FieldVisitor& field) override;

 private:
  static constexpr int totalNum = 250;

  void Started() override;
  void Entered() override;

  static void OnGetItemByIndex(engine::Object& row, int index, bool fresh);
  /// Scrolls to the first row that the slower track has not claimed.
  void MovePos();

  engine::Ref<engine::RecyclingList> mListView;
  engine::Ref<engine::Button> btn_Close;
};

}  // namespace game
