#pragma once

#include "engine/core/Keyframes.h"
#include "engine/scene/Component.h"

namespace game {

/// A model of hands and a gun. When it is shown, it finds its parts and hands them to `Gun`.
class GunProp final : public engine::Component {
 public:
  void Fields(engine::FieldVisitor& field) override;

 private:
  void Enabled() override;

  int id = 1;
  /// The spread of automatic fire, sideways and upwards, over 0.02 for each shot.
  engine::Curve x, y;
};

}  // namespace game
