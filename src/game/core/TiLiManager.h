#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "game/core/EventCenter.h"

namespace game {

/// The stamina widget: an icon for each point, and the time until the next one.
class TiLiManager final : public engine::Component {
 public:
  static constexpr int kFullStamina = 20;
  static constexpr int kSecondsPerPoint = 600;

  void Fields(engine::FieldVisitor& field) override;

  /// What a watched video pays.
  static void GiveVideoStamina();

  /// Called each time its page is entered.
  void Enter();
  void waitComputeTiLi(bool start);

 private:
  void Disabled() override;

  engine::Routine ComputeTiLi();
  void ShowPoints(int points);

  engine::Ref<engine::Object> Content;
  /// The first icon, which the others are copied from.
  engine::Ref<engine::Object> TiLi;
  engine::Ref<engine::Text> text_Time;

  std::vector<engine::Ref<engine::Object>> TiLiList;
  /// The points shown last.
  std::optional<int> TiliNum;
  Subscriptions events;
};

}  // namespace game
