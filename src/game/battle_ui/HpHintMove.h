#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

namespace game {

/// The amount that rises over an enemy that is healed.
class HpHintMove final : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& field) override;

  /// The amount is a negative damage.
  void LastHintMove(engine::Vec3 point, float amount, const engine::Ref<engine::Camera>& camera);

 private:
  /// Its own when not set.
  engine::Ref<engine::Text> Text;
};

}  // namespace game
