#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A point light. Each mesh takes the few that matter most to it. Public members are template fields.
class Light final : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  Color color;
  float intensity = 1;
  /// In world units.
  float range = 100;

 private:
  void Enabled() override;
  void Disabled() override;
};

}  // namespace engine
