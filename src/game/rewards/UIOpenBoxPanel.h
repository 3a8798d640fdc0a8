#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "game/rewards/BoxDraw.h"
#include "game/ui/StackedPanel.h"

namespace game {

/// Bursts the boxes that `OpenBoxes` has queued, deals and turns their cards, and grants them.
class UIOpenBoxPanel final : public StackedPanel {
 public:
  void Fields(engine::FieldVisitor& field) override;

 private:
  void Entered() override;

  void AddItem();
  engine::Routine OpenQueuedBoxes();
  void Init();
  engine::Routine OpenBox();
  engine::Routine WaitToOpenItem();
  engine::Routine waitToOpen(int num);
  void CardOpen(int i);
  void Celebrate(int i, const Card& card);
  /// Moves the pulsing highlight to the first card that is still face down.
  void SureChange();

  engine::Routine waitToClose();
  engine::Routine waitToGetClick();
  void GetClick() { CanClose = CanClose || CanClick; }
  void AcceptClick(bool accepted);
  void FlyAway(int i);
  engine::Tween FadeBackdrop(bool shown, float seconds, float delay);

  engine::Ref<engine::Button> btn_Box, btn_Close;
  engine::Ref<engine::Object> BoxItem, WeaponObjPos, SkillObjPos;
  /// Its first child is the model of all cards.
  engine::Ref<engine::Layout> Content;
  engine::Ref<engine::Image> bgImage;
  /// The darker ground and the light behind the box and its cards.
  engine::Ref<engine::CanvasGroup> stage;
  engine::Ref<engine::Object> prompt;
  engine::Ref<engine::ParticleSystem> OpenBoxPar, GreenPar, BluePar, PurplePar, OrangePar;

  std::vector<engine::Ref<engine::Object>> itemPoolList;
  BoxDraw draw{0};
  int ItemNum = 0;
  /// The cards turned so far, in the order of their places.
  std::vector<Card> turned;
  bool CanClose = false;
  bool CanClick = false;
  engine::Tween doblade;
};

}  // namespace game
