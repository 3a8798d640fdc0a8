#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventTypeEnum.h"
#include "game/rewards/Prize.h"

namespace game {

/// Grants a prize and shows it before turning rays. A panel includes "Prefabs/Rewards/PrizeDisplay", last.
///
///     display->Grant(prize);
///     co_await engine::Seconds(1);
///     co_await display->FlyAway();
class PrizeDisplay final : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& field) override;

  /// The record changes at once; the lobby hears of it when the prize lands.
  void Grant(const Prize& prize);
  /// Sends the prize to its counter or tab, and hides the display half a second later.
  engine::Routine FlyAway();

 private:
  struct Flight {
    engine::Ref<engine::Object> picture;
    engine::Ref<engine::Object> target;
    EventTypeEnum landing{};
  };

  Flight GrantToRecord(const Prize& prize);
  void ShowRays();

  engine::Ref<engine::Object> Card, Money, Gold, Light;
  engine::Ref<engine::Object> GoldPos, MoneyPos, WeaponPos, SkillPos;
  engine::Ref<engine::Text> text_Num;
  engine::Ref<engine::Image> shade;
  engine::Ref<engine::ParticleSystem> burst;

  Flight flight;
  engine::Tween rotateTween;
};

/// Grows from nothing, with a slight overshoot.
engine::Tween PopIn(const engine::AnyObject& object);

}  // namespace game
