#pragma once

#include <array>

#include "engine/ui/Text.h"
#include "game/ui/StackedPanel.h"

namespace game {

/// Leads the player in ten steps through the sign-in, the first stage, the weapon page and the second stage.
/// The step lives in the hub; the lobby's frame brings the tutorial back after the sign-in and the battle.
class UITutorialPanel final : public StackedPanel {
 public:
  /// What the hub's `now_Step` holds.
  enum Step {
    kNotBegun,
    kOpenSignIn,
    kSignIn,
    kChooseFirstStage,
    kStartFirstStage,
    kOpenWeapons,
    kFirstWeaponHint,
    kSecondWeaponHint,
    kLeaveWeapons,
    kChooseSecondStage,
    kStartSecondStage,
    kFinished
  };

  UITutorialPanel() : StackedPanel(0, 0) {}
  void Fields(engine::FieldVisitor& field) override;

 private:
  static constexpr int kStepCount = kFinished - kOpenSignIn;
  struct Parts {
    engine::Ref<engine::Object> clickArea, overlay;
  };

  void Entered() override;
  void Started() override;

  Parts PartsOf(int step) const;
  void SetStep();
  void ShowStep(int step, bool shown);
  engine::Routine OpenClickGate();

  void Press(int step);
  /// What follows a step's press.
  void Act(int step);
  void ChooseStage(int stage);
  void ComeToFront();
  engine::Routine Reopen(float seconds);
  engine::Routine ResumeOnMainPage(float seconds);

  /// The overlays, and the click areas, of the steps in their order.
  engine::Ref<engine::Object> SignInPanel1, SignInPanel2, OpenWavePanel1, OpenWavePanel2, OpenWeaponPanel1,
      OpenWeaponPanel2, SelectWeaponPanel, BackPanel, OpenWave2Panel1, OpenWave2Panel2;
  engine::Ref<engine::Object> OpenSignIn, SignIn, OpenWave, StartWave, OpenWeapon, SelectSubWeapon,
      SelectShotGun, Back, OpenWave22, StartWave22;
  std::array<engine::Ref<engine::Text>, kStepCount> texts;

  bool CanClick = false;
};

}  // namespace game
