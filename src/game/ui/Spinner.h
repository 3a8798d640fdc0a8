#pragma once

#include "engine/core/Time.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Object.h"

namespace game {

/// Turns its object evenly for as long as it is shown, each time from upright.
class Spinner final : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& field) override { VISIT_FIELDS(field, degreesPerSecond); }

 private:
  void Enabled() override { Owner().SetLocalEuler({}); }
  void Frame() override { Owner().Rotate({0, 0, degreesPerSecond * engine::Time::Delta()}); }

  float degreesPerSecond = 0;
};

}  // namespace game
