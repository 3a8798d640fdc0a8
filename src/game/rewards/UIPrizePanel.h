#pragma once

#include <array>

#include "engine/ui/Button.h"
#include "game/core/EventCenter.h"
#include "game/core/ResourceMananger.h"
#include "game/rewards/PrizeDisplay.h"
#include "game/rewards/WheelPrize.h"
#include "game/ui/StackedPanel.h"

namespace game {

/// The prize wheel. After each spin the player picks one of three offers to refill the won segment.
class UIPrizePanel final : public StackedPanel {
 public:
  void Fields(engine::FieldVisitor& field) override;

 private:
  static constexpr int kOfferCount = 3;

  void Started() override;
  void Entered() override;
  void Exited() override;
  void Close();

  void Init();
  /// On a copy of "Prefabs/Gifts/WheelPrize".
  void Draw(const engine::Object& view, const WheelPrize& prize) const;
  ResourceMananger::SpriteAsset GetItemSprite(RewardType rewardType) const;
  engine::Ref<engine::Object> Segment(int index) const { return RotatePool->Child(index)->Find("Prize"); }

  // Paying

  engine::Routine ComputeLastRotateTime();
  void SetBuyButtonStatus(bool CanClick);
  void SetPaid(bool paid);
  void Buy();
  void WatchAds();
  void CallBack();

  // Spinning

  void SetCanRotate(bool can);
  engine::Routine RotatePanel();
  engine::Routine waitToRotate(float ranEuler);
  engine::Routine GetReward();

  // Refilling

  void FreshChoose();
  void SetCanChoose(bool can);
  void SetPulsing(bool pulsing);
  void Choose(int offer);
  void FreshRotateItem(int offer);

  engine::Ref<engine::Object> RotateObj, RotatePool, waitRotate, Image_Gold;
  engine::Ref<engine::Image> lamps;
  engine::Ref<PrizeDisplay> ShowPanel;
  engine::Ref<engine::Text> text_Price, text_Title, text_Watch;
  ResourceMananger::SpriteAsset sprite_Card, sprite_Gold, sprite_Money;
  ResourceMananger::SpriteAsset btn_Sprite_Green, btn_Sprite_red, btn_Sprite_Double;
  engine::Ref<engine::Button> btn_Back, btn_BackBg, btn_Ads, btn_Buy;
  std::array<engine::Ref<engine::Button>, kOfferCount> btn_ChoosePool;
  /// Each holds an offer's "Prize", and the "Cover" that stands in for it between spins.
  std::array<engine::Ref<engine::Object>, kOfferCount> offerCards;

  std::vector<WheelPrize> prizeDatas;
  std::array<WheelPrize, kOfferCount> prizeDatas3;
  /// The free spin is used up.
  bool HaveRotatePrize = false;
  bool IsRotating = false;
  bool CanChoose = false;
  bool CanRotate = true;
  /// The won segment.
  int ran = 0;
  Subscriptions events;
};

}  // namespace game
