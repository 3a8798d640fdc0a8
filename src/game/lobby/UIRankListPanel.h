#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventCenter.h"
#include "game/ui/StackedPanel.h"

namespace game {

/// The player's rank among made-up neighbours, and the gold for the fight power gained since the last claim.
class UIRankListPanel final : public StackedPanel {
 public:
  void Fields(engine::FieldVisitor& field) override;

 private:
  void Entered() override;
  void Exited() override;
  void Started() override;
  void Close();
  engine::Routine waittoOpenScroll();

  // The list
  void ComputeRank();
  int getCha() const;
  /// The rows' fight powers, top first.
  std::vector<int> GetRanInt() const;
  void Init();
  void DrawRival(engine::Object& row);
  void DrawPlayer(engine::Object& row);
  void ResetAvatar();

  // The reward
  void Offer(int gold);
  void GetMoney();
  void DoubleGet();
  void DoubleCallBack(int i);

  engine::Ref<engine::Object> btn_Back, btn_BackBg, Content, clone_item, rotate_Obj, scroll;
  engine::Asset<engine::Sprite> sprite_Red, sprite_Green, sprite_Double, sprite_OtherPeople, sprite_My;
  engine::Ref<engine::Text> text_Title;

  std::vector<engine::Ref<engine::Object>> ItemList;
  int currrentMyIndex = 0;
  int NowRankNum = 0;
  /// The new rank less the one before, so a climb is negative.
  int LastRankCha = 0;
  int lastOpenFight = 0;
  /// What a plain claim pays; 0 while there is nothing to claim.
  int money = 0;
  engine::Tween looptween;
  Subscriptions events;
};

}  // namespace game
