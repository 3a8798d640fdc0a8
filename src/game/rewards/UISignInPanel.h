#pragma once

#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/EventCenter.h"
#include "game/core/ResourceMananger.h"
#include "game/ui/StackedPanel.h"

namespace game {

/// The calendar of thirty rewards. The next one opens a full day after the last claim, however long the
/// player was away. Days count from 0.
class UISignInPanel final : public StackedPanel {
 public:
  UISignInPanel() : StackedPanel(kSlow) {}
  void Fields(engine::FieldVisitor& field) override;

  /// The claim for a calendar whose days show buttons of their own.
  void ClickToSignIn(int day);

 private:
  void Started() override;
  void Entered() override;
  void Exited() override;
  void Close();

  engine::Routine waitToStart();
  void ComputeTime();
  void Init();
  void FreshItem(int day);
  void ShowClaimable(bool claimable);
  void ShowSpent(const engine::AnyObject& button) const;

  bool CanClaim() const;
  void NewClickToSignIn();
  void DoubleSignIn();
  void DoubleSignInCallBack();
  void OutSideClickToSignIn();
  void ClaimOpenDay(int bei, const std::string& logName);
  void Claim(int day, int bei, const std::string& logName);
  static void SendSignInGift(int day, int bei);

  engine::Ref<engine::Button> btn_Back, btn_BackBg, btn_SignIn, btn_Double;
  engine::Ref<engine::Object> ScrollGameobject, Content, Item, RotateObj;
  ResourceMananger::SpriteAsset Green_Sprite, Red_Sprite, Double_Sprite, sprite_Money, sprite_Gold;
  engine::Ref<engine::Text> text_Title;

  std::vector<engine::Ref<engine::Object>> SignInObjPool;
  /// The day that the two buttons claim.
  std::optional<int> openDay;
  Subscriptions events;
};

}  // namespace game
