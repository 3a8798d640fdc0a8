#pragma once

#include "engine/scene/Object.h"

namespace game {

/// The helicopter that has set the player down, and leaves. Its object carries its sound.
class HelicopterController final : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& field) override;

 private:
  void Started() override;

  engine::Ref<engine::Object> Propeller;
};

}  // namespace game
