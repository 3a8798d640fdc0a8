#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/EventCenter.h"
#include "game/core/ResourceMananger.h"
#include "game/rewards/Prize.h"
#include "game/ui/StackedPanel.h"

namespace game {

/// The gift for a finished chapter, or for a new player: draws from a grid of prizes until none is left.
/// Every few draws, one costs a video.
class UISuperGiftBox final : public StackedPanel {
 public:
  /// Up to twelve: at most five of money, four of gold and three of cards.
  static std::vector<Prize> RollPrizes(size_t count);

  UISuperGiftBox() : StackedPanel(kSlow, kSlow) {}
  void Fields(engine::FieldVisitor& field) override;

 private:
  struct Slot {
    /// On while the prize is still to be won.
    engine::Ref<engine::Toggle> toggle;
    Prize prize;
  };

  void Started() override;
  void Entered() override;
  void Exited() override;
  void ClosePanel();

  void Init();
  void FillGrid();
  ResourceMananger::SpriteAsset PictureOf(const Prize& prize) const;

  // The queue of draw buttons, which moves from left to right

  engine::Routine InitGetPrizeButton();
  engine::Ref<engine::Object> MakeButton(bool isVideo, const engine::Ref<engine::Object>& place, float scale);
  void ShowReady(const engine::Ref<engine::Object>& button, bool ready) const;
  void MoveButtons();
  void PressDraw();

  // The draw

  void CallBackPrizeDown();
  engine::Routine OnGetPrizeButtonDown();
  engine::Routine RunHighlight();
  void Highlight(int index);
  void GetPrize(const Prize& prize);

  engine::Ref<engine::Text> text_Title;
  engine::Ref<engine::Button> btn_Back, btn_BackBg;
  engine::Ref<engine::Image> image_Box;
  ResourceMananger::SpriteAsset sprite_Green, sprite_Red, sprite_Double;
  ResourceMananger::SpriteAsset sprite_StageBox, sprite_NewPlayerGiftBox;
  ResourceMananger::SpriteAsset sprite_Money, sprite_Gold;
  ResourceMananger::SpriteAsset sprite_SkillCard, sprite_BlueCard, sprite_VioletCard;
  engine::Ref<engine::Object> adGetPrize, freeGetPrize, rightPos, mediumPos, leftPos, selectImage;
  /// The parent of the slots' toggles.
  engine::Ref<engine::Object> grid;

  engine::Ref<engine::Object> currentLeft, currentRight, currentMedium;
  /// Those that are still in the draw.
  std::vector<Slot> slots;
  /// No draw is running.
  bool hasRandomPrize = true;
  int currentPrizeIndex = 0;
  /// Counts free draws up to the next video.
  int needShowAd = 0;
  Subscriptions events;
};

}  // namespace game
