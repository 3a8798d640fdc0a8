/*
 * Connects the tutorial's steps with the lobby's pages. Each lesson waits until the player is back
 * on the main page with nothing open, and then sets `ReturnMain`.
 */
#include "engine/core/Time.h"
#include "game/lobby/UIMainPanel.h"
#include "game/lobby/tutorial/UITutorialPanel.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

/// Longer than the calendar takes to fill, and than the gap between two of the lobby's entry dialogs.
constexpr float kSettleSeconds = 0.2f;

engine::Routine UntilBackOnMainPage() {
  for (float settled = 0; settled < kSettleSeconds;) {
    co_await engine::NextFrame();
    const bool isClear = UIManager::Instance().StackedTypes().back() == UIPanelType::UIMainContentPanel1;
    // The time must be unbroken: 0.15 seconds of calm followed by one frame with a dialog starts
    // again from 0, so a short gap between dialogs does not count.
    settled = isClear && !Hub().isOpenBoxPanel ? settled + engine::Time::Delta() : 0;
  }
}

engine::Routine TeachSignIn() {
  UIManager::Instance().PushPanel(UIPanelType::UISignInPanel);
  // Lets the calendar fill before the tutorial covers it.
  co_await engine::Seconds(kSettleSeconds);
  UIManager::Instance().PushPanel(UIPanelType::UITutorialPanel);
  co_await UntilBackOnMainPage();
  Hub().ReturnMain = true;
}

engine::Routine TeachWeapons() {
  co_await UntilBackOnMainPage();
  UIManager::Instance().PushPanel(UIPanelType::UITutorialPanel);
  Hub().ReturnMain = true;
}

}  // namespace

void UIMainPanel::OpenSignInForTutorial() { Run(TeachSignIn()); }

void UIMainPanel::ResumeTutorial() {
  if (Hub().now_Step == UITutorialPanel::kOpenWeapons) Run(TeachWeapons());
}

void UIMainPanel::LeaveWeaponsForTutorial() {
  // Acts only at this step and with the Weapon tab open, so the same event sent by an ordinary
  // change of tabs has no effect here.
  if (Hub().now_Step == UITutorialPanel::kChooseSecondStage && selectedTab == TaggleEnum::Weapon)
    OpenTab(TaggleEnum::MainContent);
}

}  // namespace game
