#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Spatial sounds are heard from the running listener that was enabled last; without one, from the origin.
class SoundListener final : public Component {
 public:
  /// Where a point lies for the one who listens: x to the right, y above, z ahead, in world units.
  static Vec3 Locate(Vec3 worldPoint);

 private:
  void Enabled() override;
  void Disabled() override;
};

}  // namespace engine
