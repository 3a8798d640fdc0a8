#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace game {

/// A damage number that flies off and fades.
class TextMove final : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& field) override;

  /// Only the direction of `offset` counts.
  void OnStart(engine::Vec3 offset, float Damage, bool isDie);

 private:
  void Disabled() override;

  engine::Ref<engine::Text> Text;
  engine::Tween Tween1;
  engine::Tween Tween2;
};

}  // namespace game
