#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace engine {

/// A scene's sun, ambient light, fog and sky. Public members are template fields.
class Atmosphere final : public Component {
 public:
  /// The running one; empty in a scene without, which gets plain studio light and no fog.
  static Ref<Atmosphere> Current();

  void Fields(FieldVisitor& field) override;

  /// Towards the sun.
  Vec3 sunDirection{0.5f, 0.4f, -0.6f};
  Color sunColor{1, 0.9f, 0.75f, 1};
  /// The ambient light from above and from below.
  Color skyLight{0.45f, 0.5f, 0.6f, 1};
  Color groundLight{0.25f, 0.22f, 0.2f, 1};

  Color fogColor{0.4f, 0.45f, 0.5f, 1};
  float fogStart = 200;
  float fogEnd = 2500;

  /// A panorama from the zenith (top) to the horizon (bottom), once round with +z in the middle. Where it is
  /// see-through, and at the horizon, the sky has the fog's colour.
  Asset<Texture> sky;

 private:
  void Enabled() override;
  void Disabled() override;
};

}  // namespace engine
