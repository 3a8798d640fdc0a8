#pragma once

#include "engine/render/Camera.h"
#include "game/ui/TextMove.h"

namespace game {

/// The damage of one hit, as two or three numbers that fly apart over the wound.
class ShowDamage final : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& field) override;

  void DamageText(float damage, bool died, engine::Vec3 point, const engine::Ref<engine::Camera>& camera);

 private:
  std::array<engine::Ref<TextMove>, 3> texts;
};

}  // namespace game
