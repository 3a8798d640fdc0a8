#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// The root of an interface, drawn over the cameras. It sets its object's Rectangle and pose so that it fills
/// the Screen and world positions below it are the Screen's pixels. Public members are template fields.
class Canvas final : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  /// Those that are running, in drawing order.
  static std::vector<Ref<Canvas>> All();

  /// Pixels to a canvas unit.
  float ScaleFactor() const;
  /// Fits it to the Screen now, instead of at the end of the frame.
  void Fit();

  /// The canvas is at least this large both ways, and larger along one where the Screen's shape differs.
  Vec2 referenceSize{1920, 1080};
  /// A higher order is drawn later and pressed first.
  int order = 0;

 private:
  void Assembled() override { Fit(); }
  void Enabled() override;
  void Disabled() override;
};

}  // namespace engine
