#include "game/rewards/UIGetPrizePanel.h"

#include "engine/scene/FieldVisitor.h"
#include "game/core/AudioMananger.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

constexpr float kFanfareDelay = 0.1f;
constexpr float kShowSeconds = 0.9f;

}  // namespace

void UIGetPrizePanel::Give(const Prize& prize) {
  UIManager::Instance().PushPanel(UIPanelType::UIGetPrizePanel);
  UIManager::Instance().GetPeek().Owner().Get<UIGetPrizePanel>()->OpenShowPanel(prize);
}

void UIGetPrizePanel::Fields(engine::FieldVisitor& field) { VISIT_FIELDS(field, ShowPanel); }

void UIGetPrizePanel::OpenShowPanel(const Prize& prize) {
  ShowPanel->Grant(prize);
  Restart("waitToCloseShowPanel", waitToCloseShowPanel());
}

engine::Routine UIGetPrizePanel::waitToCloseShowPanel() {
  co_await engine::Seconds(kFanfareDelay);
  PlaySound(DBMusic::GetBox);
  co_await engine::Seconds(kShowSeconds);
  co_await ShowPanel->FlyAway();
  PlaySound(DBMusic::GiftReiceve);
  // A toast may lie on top by now, and a pop would leave this panel in the way for good.
  UIManager::Instance().Dismiss(*this);
}

}  // namespace game
