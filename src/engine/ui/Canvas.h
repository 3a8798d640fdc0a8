#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// The root of an interface, drawn over the cameras. It sets its object's Rectangle and pose so that it fills
/// the Screen and world positions below it are the Screen's pixels. Public members are template fields.
class Canvas final : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  /// Pixels to a canvas unit.
  float ScaleFactor() const;

  /// The canvas is at least this large both ways, and larger along one where the Screen's shape differs.
  Vec2 referenceSize{1920, 1080};
  /// A higher order is drawn later and pressed first.
  int order = 0;
};

}  // namespace engine
