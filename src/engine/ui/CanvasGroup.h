#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fades everything below it, and can let presses pass through it. Public members are template fields.
class CanvasGroup final : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }

  float alpha = 1;
  bool takesPresses = true;
  /// The groups above it have no say in whether it takes presses.
  bool independent = false;
};

}  // namespace engine
