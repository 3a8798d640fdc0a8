/*
 * Translates the game's event names into the attribution service's tokens and passes them on with
 * their parameters.
 */
#include "game/services/AttributionEventManager.h"

#include "engine/platform/Settings.h"
#include "game/core/Numbers.h"
#include "game/hub/MediumManager.h"

namespace game {

using std::to_string;

void AttributionEventManager::Created() {
  _instance = this;
  Owner().KeepAcrossScenes();
  // The service must be started before "open", the first event, can be tracked.
  Services::Get().attribution->Start(engine::Settings::Get("attribution_token"));
  EventNoPram("open");
}

void AttributionEventManager::AttributionEvent(const std::string& name, const EventPairs& pairs) const {
  // The first row with the name wins; without one, the event is only logged as an error.
  for (const EventData& row : MyGame::Instance().eventDatas) {
    if (row.EventName == name) return Services::Get().attribution->Track(row.ToKen, pairs);
  }
  engine::Log::Error("the attribution event " + name + " has no token");
}

void AttributionEventManager::StageStarted() const {
  AttributionEvent("stage_start", {{"id", to_string(Hub().SelectWave)}});
}

// A win on stage 7 reports 8 as the next stage; a defeat or `kQuit` reports 7 again, since neither
// result is above 0.
void AttributionEventManager::StageEnded(int result) const {
  const int stage = Hub().SelectWave;
  const bool won = result > 0;
  AttributionEvent("stage_end", {{"id", to_string(stage)},
                                 {"next_stage_id", to_string(won ? stage + 1 : stage)},
                                 {"time", Fixed(DateTime::Now().SecondsSince(Hub()._gamestarttime), 0)},
                                 {"result", to_string(result)},
                                 {"reason", engine::NameOf(Hub().now_Mode)},
                                 {"power_ok", won ? "1" : "0"}});
}

}  // namespace game
