#pragma once

#include <string>

#include "forge/fields/baking/Face.h"
#include "forge/fields/baking/Weather.h"

namespace forge::fields {

/// A site has the player's eye above its origin, looking along +z. Scenes turn it by this yaw.
inline constexpr float kSiteYaw = 330;
inline const Vec3 kEye{0, 70, 0};

/// The point on the ground this many degrees to the right of straight ahead, and this far away.
inline Vec3 Polar(float bearing, float distance) { return FromEuler({0, bearing, 0}) * kForward * distance; }
inline float BearingOf(Vec3 point) { return glm::degrees(std::atan2(point.x, point.z)); }

/// Everything that has been built in one place, before it is baked.
struct Site {
  struct Lamp {
    Vec3 position, color;
    float range;
  };
  /// A template that plays there: fire, smoke.
  struct Effect {
    std::string path;
    Vec3 position;
    float scale;
  };
  /// Something that the game moves by itself.
  struct MovingPart {
    std::string name;
    Frame frame;
    Matter matter;
  };

  Weather weather;
  std::vector<Face> faces;
  std::vector<Lamp> lamps;
  std::vector<Effect> effects;
  std::vector<MovingPart> parts;
};

}  // namespace forge::fields
