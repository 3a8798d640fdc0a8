#pragma once

#include <array>
#include <optional>

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/EventCenter.h"
#include "game/core/UIPanelType.h"
#include "game/hub/MediumManager.h"
#include "game/ui/UIBase.h"

namespace game {

/// The lobby's frame: the top bar, the tabs with their badges, and the dialogs that greet the player. It
/// stays at the bottom of the stack and takes presses even while it is covered.
class UIMainPanel final : public UIBase {
 public:
  void Fields(engine::FieldVisitor& field) override;
  void OnEnter() override;

  // What the frame's controls do

  void Setting();
  void OpenAvatar();
  void OpenFreeGift();
  void ShowNewPlayerGift();
  void Back();
  void OnClosePanel() { PopSelf(); }
  /// Blinks the screen black.
  void setBlackImageTween();
  /// Shows one of the three tips for a while.
  engine::Routine waitToOpenTips();

 private:
  void Started() override;
  void Frame() override;

  void Listen();
  void SetContent();
  /// Starts the stage that the tutorial has selected.
  void Play();
  void LoadObjToShow(int whitch);
  void TidyPool();

  // The top bar (UIMainPanel.cpp)

  void Init();
  void ShowMoney();
  void FreshGold();
  void FreshPower();
  void SetAvatar(const engine::Asset<engine::Sprite>& sprite) { image_Avatar->sprite = sprite; }
  void ShowRank(int rank);
  void UpdateCharacterRank(int rank, bool isUp);

  // The tabs and their badges (UIMainPanelTabs.cpp)

  void SetBtnChild();
  void ComputeEnterOpen();
  void OpenTab(TaggleEnum tab);
  void Weapon() { OpenTab(TaggleEnum::Weapon); }
  void SetBtnClick(TaggleEnum tab);
  void DrawTab(TaggleEnum tab, bool selected);
  engine::Ref<engine::Button> ButtonOf(TaggleEnum tab) const;
  void ComputeRedPoint();
  void ChangeRed(bool weapon, bool removeall);
  /// Watches one of the Money tab's free rewards until it is due.
  engine::Routine waitToComputeRed(DateTime SaveData::*lastClaim, double seconds, bool UIMainPanel::*due);
  void ClosePointOutside(int num);
  void DrawMoneyBadge();

  // The way in (UIMainPanelEntry.cpp)

  void WaitToEnterScene();
  void CoverLifted();
  void ShowFailTips();
  engine::Routine OpenFirstOpenPanel();
  engine::Routine waitToOpenSignInPanel();
  engine::Routine waitToOpenPrizePanel(int waitwhitch);
  engine::Routine waitToOpenThanksPanel();

  // What the tutorial needs of the lobby (UIMainPanelTutorial.cpp)

  void OpenSignInForTutorial();
  /// After the tutorial's first battle.
  void ResumeTutorial();
  void LeaveWeaponsForTutorial();

  engine::Ref<engine::Button> btn_Weapon, btn_Shop, btn_Money, btn_Prop, btn_Stage;
  engine::Ref<engine::Button> btn_Setting, btn_FreeGift, welcomeGift;
  engine::Ref<engine::Text> text_Name, text_NowLevel, text_NowMoney, text_NowGold, text_RankNum, text_RankMao;
  engine::Ref<engine::Text> text_PowerTitle, text_SkillTitle, text_WeaponTitle, text_ShopTitle;
  engine::Ref<engine::Image> image_Avatar, img_titleRank;
  engine::Ref<engine::Object> titleRankUpOrDown;
  engine::Ref<engine::Slider> slider_Exp;
  engine::Ref<engine::Image> image_RedPoint, image_WeaponRed, image_SkillRed;
  engine::Ref<engine::Text> text_Red, text_WeaponRed, text_SkillRed;

  /// Holds what must be drawn over pages and dialogs; it moves to the scene's "FrontCanvas".
  engine::Ref<engine::Object> front;
  engine::Ref<engine::Image> LoadToBattlePanel, black_Image;
  std::array<engine::Ref<engine::Object>, 3> transforms;
  engine::Ref<engine::ParticleSystem> FailTipsPar, MoneyParticle, CoinsParticle, TiLiParticle;

  engine::Asset<engine::Sprite> Sprite_Btn_Click, Sprite_Btn_No;
  engine::Color Color_Btn_Click, Color_Btn_No;
  std::optional<TaggleEnum> selectedTab;
  UIPanelType NowPanelType = UIPanelType::UIMainContentPanel1;
  /// The free money and the daily box are due.
  bool isOver = false;
  bool isDailyOver = false;
  /// The numbers on the Weapon and Skill tabs' badges.
  int a = 0;
  int b = 0;
  Subscriptions events;
};

}  // namespace game
