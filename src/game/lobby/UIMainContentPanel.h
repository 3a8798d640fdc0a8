#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "game/core/EventCenter.h"
#include "game/core/TiLiManager.h"
#include "game/lobby/PropWeapon.h"
#include "game/ui/StackedPanel.h"

namespace game {

/// The stage page: the chapters of eight stages, the choice of the main gun, the ways into the side screens,
/// and the start of a battle.
class UIMainContentPanel final : public StackedPanel {
 public:
  UIMainContentPanel() : StackedPanel(0, kQuick) {}

  void Fields(engine::FieldVisitor& field) override;

 private:
  void Entered() override;
  void Started() override;

  void ClosePanel();
  void StartGame();
  void BindSideButtons();
  void Decorate();

  // Chapters (UIMainContentPanelChapters.cpp)

  void AddLevelItem();
  void FreshLevelItem();
  void ItemClick(const engine::Ref<engine::Object>& item);
  void Select(const engine::Ref<engine::Object>& item);
  void ChangeBgImage();
  void LeftAndRight(bool Left);
  void MoveChild(bool leftRight);

  // The main gun

  void AddWeaponProp();
  void FreshGunIndex();
  void WeaponLeftAndRight(bool Left);
  void OutChangeWeapon(int num);
  void ShowGunInfo(int num);

  // Badges

  engine::Routine waitToGetSignInRed();
  void FreshSignInRedPoint();
  void FreshRotateRedPoint(bool Close);
  void FreshRankRedPoint(bool close) { RankRedPoint->SetActive(close); }

  /// Two chapter pages take turns, so that one can slide in as the other leaves.
  engine::Ref<engine::Object> LevelIconParent, LevelIconParent2;
  engine::Ref<engine::Image> LevelImage1, LevelImage2;
  engine::Ref<engine::Text> text_Mission1, text_Mission2, text_Title;
  engine::Ref<engine::Object> LevelItem, SuperBoxBg;
  engine::Asset<engine::Sprite> sprite_UnPass, sprite_Pass, sprite_Box;
  engine::Ref<engine::Button> btn_Left, btn_Right, btn_StartGame, btn_WeaponLeft, btn_WeaponRight;
  engine::Ref<engine::Button> btn_Sign, btn_Prize, btn_Rank, btn_Lucky, btn_Mission, btn_BuyWeapon,
      btn_TImeGain, btn_Chapter1, btn_Chapter2;
  engine::Ref<engine::Image> image_Gun, image_SignInRed, LoadToBattlePanel;
  engine::Ref<engine::Text> text_Name, text_SignInRed;
  engine::Ref<engine::Object> PropParent, PropItem;
  engine::Ref<engine::Object> RotateRedPoint, RankRedPoint, TaskRedPoint, LuckyRedPoint, VipRedPoint,
      TimeRedPoint;
  engine::Ref<game::TiLiManager> TiLiManager;

  int OpenTime = 0;
  int selectWave = 1;
  /// The chapter shown, and that of the newest stage, counted from 0.
  int NowWhitch = 0;
  int RealWhitch = 0;
  /// Which of the two pages is in view.
  int nownum = 0;
  bool canMove = true;
  engine::Ref<engine::Object> NowSelect;
  engine::Tween SelectDoScale;

  std::vector<PropWeapon> PropList;
  /// The ids of the guns that the player has, and the shown one's place among them, or -1.
  std::vector<int> gunDatasIndex;
  int ShowGunIndex = -1;
  int OfflineHours = 0;
  Subscriptions events;
};

}  // namespace game
