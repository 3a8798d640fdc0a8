#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// Each changes the picture of the camera on its object while it is enabled. Members are template fields.
namespace engine {

class GreyscaleEffect final : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  /// 0 leaves the colours, 1 takes them all.
  float Amount = 0;
};

class LensDistortionEffect final : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  /// 0 leaves the picture; negative pulls its rim outwards, -2 strongly.
  float CubicDistortion = 0;
};

class WhiteBalanceEffect final : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  /// Middle grey leaves the picture; towards black it burns out to white.
  Color white{0.5f, 0.5f, 0.5f, 1};
};

}  // namespace engine
