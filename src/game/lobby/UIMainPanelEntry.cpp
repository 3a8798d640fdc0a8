/*
 * Leads the player from the loading cover into the lobby and opens the entry dialogs one after
 * another. WaitToEnterScene fades the cover, and CoverLifted then starts whichever routines apply.
 * These run side by side and keep their order through shared state in the hub: the
 * `OpenFirstPanel` flags say which steps are over, and `isOpenBoxPanel` holds everything back
 * while a box dialog is up.
 */
#include <algorithm>

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/lobby/UIMainPanel.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

constexpr float kBoxDelay = 0.9f;
constexpr float kBreath = 0.04f;
/// A new player is left to play in peace until past this stage, and gets hints until the other.
constexpr int kQuietStages = 3;
constexpr int kHintStages = 30;
constexpr int kAskEvery = 3;

void Push(UIPanelType panel) { UIManager::Instance().PushPanel(panel); }

engine::Wait UntilPast(int step) {
  // Both conditions must hold in the same check, so a box dialog delays a step whose turn has
  // already come.
  return engine::Until([step] { return Hub().OpenFirstPanel.at(step) && !Hub().isOpenBoxPanel; });
}

}  // namespace

void UIMainPanel::WaitToEnterScene() {
  engine::Show(LoadToBattlePanel);
  if (Hub().BoxNumLevel != 0) {
    // Raised before the push, because the dialog appears only after a delay and the other routines
    // must already wait during it.
    Hub().isOpenBoxPanel = true;
    // A zero in `BoxList` marks a free slot; without one, the other dialog is shown.
    const bool hasFreeSlot = std::count(Save().BoxList.begin(), Save().BoxList.end(), 0) > 0;
    UIManager::Instance().PushPanel(hasFreeSlot ? UIPanelType::UIGetBoxPanel : UIPanelType::UIGetNullBoxPanel,
                                    kBoxDelay);
  }
  tween::Fade(LoadToBattlePanel, 0, 1).Easing(engine::Ease::InQuad).OnComplete([this] { CoverLifted(); });
}

void UIMainPanel::CoverLifted() {
  const SaveData& save = Save();
  // Either record will do: a `wave` of 7 with a `wave_Hero` of 9 passes through the second.
  if (save.needToShowMark && (save.wave % kAskEvery == 0 || save.wave_Hero % kAskEvery == 0))
    Run(waitToOpenThanksPanel());
  if (save.wave > kQuietStages) Run(OpenFirstOpenPanel());
  engine::Hide(LoadToBattlePanel);
  ResumeTutorial();
  // The stage is tested first, so the flag is used up only when the hint may really be shown.
  if (save.wave <= kHintStages && std::exchange(Hub().FailedTips, false)) ShowFailTips();
}

void UIMainPanel::ShowFailTips() {
  FailTipsPar->Owner().SetPosition(
      (engine::Random::Value() > 0.5f ? btn_Weapon : btn_Shop)->Owner().Position());
  engine::Show(FailTipsPar);
  FailTipsPar->Play();
}

engine::Routine UIMainPanel::OpenFirstOpenPanel() {
  co_await engine::Until([] { return !Hub().isOpenBoxPanel; });
  co_await engine::Seconds(kBreath);
  if (Hub().needShowStageReward) {
    Push(UIPanelType::UISuperGiftBox);
    // The gift's last prize is still on show after the gift has closed.
    co_await engine::Until([] {
      return !Hub().needShowStageReward && UIManager::Instance().GetTopPanel() != "UIGetPrizePanel";
    });
  }
  std::array<bool, 3>& passed = Hub().OpenFirstPanel;
  // Whether the gift was shown or not needed, its step is over now, which releases the sign-in
  // step.
  passed[MediumManager::kGiftPassed] = true;
  // Flags that are already set skip their dialog, so a later visit does not repeat it.
  if (!passed[MediumManager::kSignInClosed]) co_await waitToOpenSignInPanel();
  if (!passed[MediumManager::kWheelClosed]) co_await waitToOpenPrizePanel(MediumManager::kSignInClosed);
}

engine::Routine UIMainPanel::waitToOpenSignInPanel() {
  co_await UntilPast(MediumManager::kGiftPassed);
  Push(UIPanelType::UISignInPanel);
}

engine::Routine UIMainPanel::waitToOpenPrizePanel(int waitwhitch) {
  co_await UntilPast(waitwhitch);
  co_await engine::Seconds(kBreath);
  Push(UIPanelType::UIPrizePanel);
}

engine::Routine UIMainPanel::waitToOpenThanksPanel() {
  // The order of the steps does not matter here; the dialog comes once all three have been passed.
  for (const int step :
       {MediumManager::kGiftPassed, MediumManager::kSignInClosed, MediumManager::kWheelClosed})
    co_await UntilPast(step);
  Push(UIPanelType::UIThanksPanel);
}

}  // namespace game
