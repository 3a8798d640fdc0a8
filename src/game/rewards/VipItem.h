#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/SaveData.h"

namespace game {

/// One row of the VIP tracks: a reward of the gold track above, and one of the silver track below.
class VipItem final : public engine::Component {
 public:
  static constexpr int kStagesPerRow = kStagesPerVipRow;

  void Fields(engine::FieldVisitor& field) override;

  void Init();
  /// Rows count from 1.
  void SetItemData(int row);

 private:
  /// The stage that opens this row, which is also what a track's counter reads once the row is claimed.
  int Stage() const { return Index * kStagesPerRow; }
  bool IsReached() const;
  engine::Object& Half(bool gold) const { return gold ? *UpItem : *DownItem; }
  void SetRewardItem(bool gold);
  void ClickUnlock(bool gold);
  void GetReward(bool gold);

  engine::Ref<engine::Object> UpItem, DownItem, Center, Level;
  engine::Ref<engine::Slider> Slider;
  engine::Ref<engine::Text> text_Level;

  int Index = 0;
};

}  // namespace game
