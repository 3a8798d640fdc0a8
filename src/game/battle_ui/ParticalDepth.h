#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Gives everything that is drawn on and below its object one drawing order.
class ParticalDepth final : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& field) override;

 private:
  void Enabled() override;

  int order = 0;
};

}  // namespace game
