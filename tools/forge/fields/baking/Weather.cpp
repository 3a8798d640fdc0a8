/*
 * Paints the sky in layers from the back to the front, and measures the mist. `SkyAt` lays zenith,
 * glare, stars, disc and clouds over nothing with `Cover`, and `Panorama` samples it over the
 * upper half of the sphere.
 */
#include "forge/fields/baking/Weather.h"

#include "forge/fields/baking/Site.h"
#include "forge/kit/Canvas.h"

namespace forge::fields {
namespace {

constexpr int kPanoramaWidth = 2560;

// Mixing towards an opaque colour keeps the sky premultiplied: half a share over nothing gives
// half the colour and an alpha of 0.5.
void Cover(Vec4& sky, Vec3 color, float share) { sky = Lerp(sky, Vec4(color, 1), Clamp01(share)); }

/// The clouds are a ceiling, so they crowd together towards the horizon.
float CloudAt(Vec3 direction, float seed, int octaves) {
  const Vec2 overhead = Vec2(direction.x, direction.z) / (direction.y + 0.16f);
  return Fractal({overhead.x * 1.1f, seed, overhead.y * 1.6f}, octaves);
}

}  // namespace

Vec3 Weather::Sun() const { return FromEuler({-sunElevation, sunBearing, 0}) * kForward; }

Vec4 Weather::SkyAt(Vec3 direction) const {
  const Vec3 sun = Sun(), bright = Lerp(Rgb(glare), Vec3(1), 0.7f);
  // The chord stands in for the angle: close near the sun, but 90 degrees comes out as 81.
  const float away = glm::degrees(glm::distance(direction, sun));
  const float height = std::max(direction.y, 0.f), nearSun = std::exp(-away / 38);
  Vec4 sky(0);
  Cover(sky, Rgb(zenith), 0.85f * Ramp(0, 0.55f, height));
  Cover(sky, Rgb(glare), 1.15f * nearSun * Ramp(0.8f, 0.1f, height));
  Cover(sky, bright, 0.8f * std::exp(-away / 6));
  if (stars > 0) Cover(sky, bright, stars * Ramp(0.11f, 0.02f, CellAt(direction * 70.f).distance));
  // `stars` also mottles the disc, which makes a moon of it.
  Cover(sky, bright * (1 - stars * 0.22f * Ramp(-0.1f, 0.3f, Fractal(direction * 30.f))),
        Ramp(sunSize + 0.15f, sunSize - 0.15f, away));

  // The bearing is the clouds' seed too, so moving the sun changes their shapes. They thin out in
  // front of the disc.
  const float thickness =
      CloudAt(direction, sunBearing, 6) + overcast - 0.5f - Ramp(4 * sunSize, 0.5f * sunSize, away) * 0.7f;
  const float lit = Ramp(-0.15f, 0.4f,
                         CloudAt(direction, sunBearing, 4) -
                             CloudAt(direction + (sun - direction - kUp * 0.3f) * 0.05f, sunBearing, 4));
  const float lining =
      Clamp01((0.55f * lit + Ramp(0.35f, -0.05f, thickness) * 0.7f) * (0.22f + 1.3f * nearSun));
  Cover(sky, Lerp(Rgb(cloud), Lerp(Rgb(glare), bright, nearSun), lining),
        0.8f * Ramp(-0.08f, 0.25f, thickness));
  return sky * Ramp(-0.02f, 0.16f, height);
}

engine::Picture Weather::Panorama() const {
  return Draw(kPanoramaWidth, kPanoramaWidth / 4, [&](Vec2 uv) {
    // Pitch runs from -90, overhead, to 0, the horizon. Taking off the yaw turns the world's
    // directions into the site's.
    const Vec4 sky = SkyAt(FromEuler({(uv.y - 1) * 90, (uv.x - 0.5f) * 360 - kSiteYaw, 0}) * kForward);
    // The picture wants plain colour, so the alpha is divided out, with a floor where the sky is
    // empty.
    return Vec4(Vec3(sky) / std::max(sky.a, 1e-4f), sky.a);
  });
}

float Weather::MistAt(Vec3 point) const {
  const float reach = Ramp(230, 900, glm::length(point));
  if (reach == 0) return 0;
  const float drift = 1 + 0.6f * Noise(point / Vec3(170, 50, 170));
  return mist * reach * drift * std::exp(-std::max(point.y, 0.f) / 60);
}

}  // namespace forge::fields
