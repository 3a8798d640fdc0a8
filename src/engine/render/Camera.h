#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

namespace engine {

/// Draws the world along its object's z axis while it is running. Public members are template fields.
class Camera final : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  /// Pixels of the Screen from its bottom left; z is the distance ahead, negative for a point behind.
  Vec3 WorldToScreen(Vec3 point) const;

  /// Vertical, in degrees.
  float fieldOfView = 50;
  float nearPlane = 2;
  float farPlane = 6000;
  LayerMask layers;
  /// These of its layers are drawn in front of the others, with a depth range of their own for things held in
  /// the hand (0.01 to 10 units), and without fog.
  LayerMask closeLayers{0};
  /// Cameras are drawn from the lowest depth up; those below one that is no overlay are not drawn at all.
  int depth = 0;
  /// Draws over the picture so far, instead of starting from the sky or the background.
  bool overlay = false;
  Color background = Color::Black();

 private:
  void Enabled() override;
  void Disabled() override;
};

}  // namespace engine
