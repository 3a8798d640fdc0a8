/*
 * Derives stamina from the saved time at which it will be full, so points accrue without the
 * widget running. While it runs, a routine recomputes points and countdown each frame and writes
 * changed points to the save.
 */
#include "game/core/TiLiManager.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/scene/FieldVisitor.h"
#include "game/core/Numbers.h"
#include "game/data/SaveData.h"
#include "game/hub/RewardCode.h"

namespace game {
namespace {

constexpr char kCountdown[] = "ComputeTiLi";
constexpr int kVideoStamina = 5;

}  // namespace

void TiLiManager::Fields(engine::FieldVisitor& field) { VISIT_FIELDS(field, Content, TiLi, text_Time); }

void TiLiManager::GiveVideoStamina() {
  // Moves the full time 5 * 600 = 3000 seconds nearer.
  Save().FullTiLiTime = Save().FullTiLiTime.AddSeconds(-kVideoStamina * kSecondsPerPoint);
  Save().Player_TiLi = kVideoStamina;
  EventCenter::Broadcast(EventTypeEnum::ShowMoneyPurchasePar, kStaminaKind);
}

void TiLiManager::Enter() {
  // Enter runs on every visit, but the icons and the listener must be set up only once.
  if (TiLiList.empty()) {
    TiLiList.push_back(TiLi);
    while (TiLiList.size() < kFullStamina) TiLiList.push_back(TiLi->Clone(Content));
    events.Listen(EventTypeEnum::StartComputeTiLi, {this, &TiLiManager::waitComputeTiLi});
  }
  waitComputeTiLi(true);
}

void TiLiManager::waitComputeTiLi(bool start) {
  start ? Restart(kCountdown, ComputeTiLi()) : StopRoutine(kCountdown);
}

void TiLiManager::Disabled() {
  StopRoutines();
  engine::Log::Info("这里停了");
}

engine::Routine TiLiManager::ComputeTiLi() {
  for (;;) {
    const double timecha = Save().FullTiLiTime.SecondsSince(DateTime::Now());
    if (timecha <= 0) break;
    // With 1500 seconds left, 1500 / 600 truncates to 2, giving 20 - 1 - 2 = 17 points; the
    // remaining 300 seconds show as "05:00".
    const int points = kFullStamina - 1 - ToInt(timecha / kSecondsPerPoint);
    // Only on a change, so that what another screen has granted stands until then.
    if (points != TiliNum) ShowPoints(points);
    const int lasttime = static_cast<int>(std::fmod(timecha, kSecondsPerPoint));
    text_Time->text = fmt::format("{:02}:{:02}", lasttime / 60, lasttime % 60);
    co_await engine::NextFrame();
  }
  ShowPoints(kFullStamina);
  text_Time->text = "(MAX)";
}

void TiLiManager::ShowPoints(int points) {
  Save().Player_TiLi = points;
  TiliNum = points;
  for (int i = 0; i < kFullStamina; ++i) TiLiList[i]->SetActive(i < points);
}

}  // namespace game
