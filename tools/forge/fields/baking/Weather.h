#pragma once

#include "engine/core/Picture.h"
#include "forge/fields/baking/Finish.h"

namespace forge::fields {

/// A site's light and sky. The game recolours the fog, so sky, mist and reflections are all see-through
/// layers over whatever colour it has.
struct Weather {
  /// Towards the sun or the moon, in the site's space.
  Vec3 Sun() const;
  /// Premultiplied.
  Vec4 SkyAt(Vec3 direction) const;
  /// As an Atmosphere wants it, in the world's space.
  engine::Picture Panorama() const;
  /// How much of the fog's colour lies between the eye and a point, beyond the game's own fog.
  float MistAt(Vec3 point) const;

  float sunBearing = 50, sunElevation = 20;
  /// The disc's radius in degrees.
  float sunSize = 1.6f;
  Vec3 sunLight{0.5f}, skyLight{0.8f}, groundLight{0.45f};
  /// The colours of the fog, the sky overhead, the sky round the sun, and the clouds' shaded side.
  int fog = 0, zenith = 0, glare = 0, cloud = 0;
  /// From 0, a clear sky, to 1.
  float overcast = 0.5f;
  float stars = 0;
  float mist = 0.2f;
};

}  // namespace forge::fields
