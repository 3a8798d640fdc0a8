#pragma once

#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/EventCenter.h"
#include "game/ui/StackedPanel.h"

namespace game {

/// The result screen. It grades the battle, turns it into progress, and shows what was earned.
class UIBalancePanel final : public StackedPanel {
 public:
  UIBalancePanel() : StackedPanel(kSlow, kSlow) {}

  void Fields(engine::FieldVisitor& field) override;

  void ClosePanel() { PopSelf(); }

 private:
  using Object = engine::Object;
  template <class T>
  using Ref = engine::Ref<T>;

  void Created() override;
  void Started() override;

  // Crediting, in UIBalancePanelCredit.cpp

  void DataShow();
  /// Sets the stars, and returns the stage's reward for them.
  int Grade();
  void RecordWin() const;
  /// True when it brings a new level.
  static bool AddExperience(double experience);
  /// What it takes to leave the player's level.
  static int ExperienceNeeded();

  bool YouWin = false;
  /// The stars.
  int num = 0;
  int totalMoney = 0;
  bool levelledUp = false;

  // Showing

  void ShowReport();
  void AddRewardItem();
  void AddItem(engine::Asset<engine::Sprite> picture, int count);
  engine::Routine waitToDataShow();
  engine::Routine waitToShowEffect(Ref<Object> object, float delay);
  void EnableButtons(bool enabled);

  Ref<engine::Image> JumpImage, image_Video;
  Ref<Object> Item, ItemParent, victory, defeat, levelUpTag;
  std::vector<Ref<Object>> stars;
  Ref<engine::Text> text_Stage, text_Kills, text_HeadShots, text_Fort, text_Level, text_Exp;
  Ref<engine::Slider> expBar;

  // Collecting

  bool CanCollect() const;
  void Single();
  void Double();
  void DoubleCallBack();

  Ref<engine::Button> btn_Single, btn_Double;
  Ref<engine::ParticleSystem> DropMoneyPar;
  bool HaveGet = false;
  bool Seedouble = false;
  Subscriptions events;
};

}  // namespace game
