/*
 * Plays the pop-up for a change in fight power each time it is enabled. A tween moves nowpower
 * from the old value to the new, one routine copies it to the text each frame, and another fades
 * the pop-up and hides it.
 */
#include "game/lobby/UIFightPowerPanel.h"

#include "engine/scene/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioMananger.h"
#include "game/core/EventCenter.h"
#include "game/hub/MediumManager.h"
#include "game/hub/Texts.h"

namespace game {
namespace {

const engine::Color bgColor{1, 1, 1, 150 / 255.f};
constexpr float kCountSeconds = 0.5f;
constexpr float kRestSeconds = 0.5f;
constexpr float kFadeDelay = 0.2f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kRise = 100;

}  // namespace

void UIFightPowerPanel::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, text_FightPower, text_Title, PowerBg, trimmings);
}

void UIFightPowerPanel::Enabled() {
  Init();
  PlaySound(DBMusic::Click);
  ShowScore();
  Run(waitToClose());
}

// The last showing faded all of these to 0, so their opacity has to be restored before the next.
void UIFightPowerPanel::Init() {
  PowerBg->color = bgColor;
  text_FightPower->color = text_Title->color = engine::Color::White();
  trimmings->alpha = 1;
  text_Title->text = TextOf("Power", 0);
}

void UIFightPowerPanel::ShowScore() {
  FightPower = Save().FightPower;
  // Takes the last shown power as the start and records the new one, so the next showing starts
  // from here.
  nowpower = std::exchange(Hub().LastFightPower, FightPower);
  tween::Count(this, nowpower, FightPower, kCountSeconds, [this](int power) { nowpower = power; });
  Run(UpdateScore());
}

engine::Routine UIFightPowerPanel::UpdateScore() {
  for (;;) {
    text_FightPower->text = std::to_string(nowpower);
    PlaySound(DBMusic::Number);
    // Checked after drawing, so the final number is shown; with no change, the loop ends after one
    // pass.
    if (nowpower == FightPower) break;
    co_await engine::NextFrame();
  }
  // A timer, because the pop-up may be hidden by then.
  tween::After(this, kRestSeconds, [] { EventCenter::Broadcast(EventTypeEnum::ShowPower); });
}

engine::Routine UIFightPowerPanel::waitToClose() {
  // The fade overlaps the count, but InQuart starts slowly: when the count ends at 0.5 seconds,
  // the fade is 0.3 into its 0.5 and only about 13 percent done.
  for (const engine::Tween& leaving :
       {tween::LocalMoveY(this, kRise, kFadeSeconds), tween::Fade(text_Title, 0, kFadeSeconds),
        tween::Fade(text_FightPower, 0, kFadeSeconds), tween::Fade(PowerBg, 0, kFadeSeconds),
        tween::Fade(trimmings, 0, kFadeSeconds)}) {
    leaving.Delay(kFadeDelay).Easing(engine::Ease::InQuart);
  }
  // The tweens end at 0.7 seconds, so they are finished when the object is hidden at 1.0.
  co_await engine::Seconds(kCountSeconds + kRestSeconds);
  Close();
}

}  // namespace game
