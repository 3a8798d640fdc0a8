#pragma once

#include "engine/scene/Component.h"
#include "game/services/Services.h"

namespace game {

/// Starts the attribution service, and sends it the game's events under their tokens from the table. An event
/// without a row is skipped.
class AttributionEventManager final : public engine::Component {
 public:
  static constexpr int kQuit = -1;

  static inline engine::Ref<AttributionEventManager> _instance;

  void AttributionEvent(const std::string& name, const EventPairs& pairs) const;
  void EventNoPram(const std::string& name) const { AttributionEvent(name, {}); }

  /// "stage_start", for the selected stage.
  void StageStarted() const;
  /// "stage_end". The result is the stars of a win, 0 for a defeat, or kQuit.
  void StageEnded(int result) const;

 private:
  void Created() override;
};

}  // namespace game
