#pragma once

#include "engine/scene/Object.h"

namespace game {

/// A pointing hand that keeps tapping at its target, which has the same parent.
class ClickMove final : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& field) override;

 private:
  void Started() override;

  engine::Ref<engine::Object> _target_obj;
};

}  // namespace game
