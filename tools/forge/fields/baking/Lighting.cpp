/*
 * Works out the light at points on faces by casting rays through two tracers, one for solid faces
 * and one for lace. Soft joins the ambient light, dimmed by Openness, with Lamplight; Sunlight is
 * separate, and Page samples it more finely. Mirrored reuses these pieces for what a reflected ray
 * meets. The site is held by reference and has to outlive this.
 */
#include "forge/fields/baking/Lighting.h"

namespace forge::fields {
namespace {

constexpr float kFar = 9000;
constexpr float kGoldenAngle = 2.39996f;
constexpr int kSkyRays = 10;
/// Things farther off than this do not darken a corner.
constexpr float kShadeReach = 70;
constexpr float kDarkestCorner = 0.12f;
constexpr float kPenumbra = 0.03f;

/// Just off the face, and just inside its edges, so that rays meet neither it nor its neighbours.
Vec3 Lifted(const Face& face, Vec3 point) {
  return point + face.normal * 0.12f + Normalized(face.Center() - point) * 0.05f;
}

}  // namespace

Lighting::Lighting(const Site& site)
    : site_(site),
      sun_(site.weather.Sun()),
      solids_(site.faces, Finish::kSolid),
      lace_(site.faces, Finish::kLace) {}

Vec3 Lighting::Ambient(Vec3 normal) const {
  const Weather& weather = site_.weather;
  // The sky is brighter on the sun's side, and sunlit things throw some light back from the other.
  const float sunward = glm::dot(normal, sun_);
  // The sky's share is 1 for a face looking up, 0.6 for a wall and 0.2 for one looking down.
  return Lerp(weather.groundLight, weather.skyLight, normal.y * 0.4f + 0.6f) +
         weather.sunLight * (sunward > 0 ? 0.14f * sunward : -0.1f * sunward);
}

float Lighting::Openness(Vec3 from, Vec3 normal, int seed) const {
  const Quat tilt = engine::RotationBetween(kUp, normal);
  const float start = Hash(seed) * 2 * kPi, offset = Hash(seed, 1);
  float open = 0;
  for (int ray = 0; ray < kSkyRays; ++ray) {
    // The square root crowds the rays towards the normal, where light counts most. A miss adds 1
    // and a hit adds less the nearer it is: 17.5 of the 70 units gives 0.5.
    const float share = (ray + offset) / kSkyRays, angle = start + ray * kGoldenAngle,
                spread = std::sqrt(share);
    const Vec3 direction =
        tilt * Vec3(spread * std::cos(angle), std::sqrt(1 - share), spread * std::sin(angle));
    const auto hit = solids_.Nearest(from, direction, kShadeReach);
    open += hit ? std::sqrt(hit->distance / kShadeReach) : 1;
  }
  return open / kSkyRays;
}

Vec3 Lighting::Lamplight(Vec3 from, Vec3 normal) const {
  constexpr float kBulb = 5, kBounced = 0.15f;
  Vec3 light(0);
  for (const Site::Lamp& lamp : site_.lamps) {
    const float distance = glm::distance(lamp.position, from), reach = 1 - distance / lamp.range;
    if (reach <= 0) continue;
    const Vec3 direction = (lamp.position - from) / distance;
    const float facing = std::sqrt(std::max(glm::dot(normal, direction), 0.f));
    // The ray stops short of the lamp, so that a model around the bulb does not shade it. The
    // bounced part reaches even points that are turned away.
    const bool direct = facing > 0 && !solids_.Blocks(from, direction, distance - kBulb);
    light += lamp.color * reach * reach * (kBounced + (direct ? facing : 0));
  }
  return light;
}

Vec3 Lighting::Soft(const Face& face, const Vertex& point, int seed) const {
  const Vec3 from = Lifted(face, point.position);
  // Rays are spread about the flat normal, because the smooth one could tilt them into the face
  // itself. An openness of 0.25 leaves about 0.23 of the ambient light.
  const float open = face.finish->kind == Finish::kSolid ? Openness(from, face.normal, seed) : 0.9f;
  return Ambient(point.normal) * Lerp(kDarkestCorner, 1.f, open * std::sqrt(open)) +
         Lamplight(from, point.normal);
}

Vec3 Lighting::Sunlight(const Face& face, const Vertex& point, int seed) const {
  const float facing = glm::dot(point.normal, sun_);
  if (facing <= 0 || site_.weather.sunLight == Vec3(0)) return {};
  const Vec3 from = Lifted(face, point.position);
  // Each seed aims a little differently and finds either full sun or none; LightMap's smoothing
  // blends such samples into a soft shadow edge.
  const Vec3 direction = sun_ + (Vec3(Hash(seed, 2), Hash(seed, 3), Hash(seed, 4)) - 0.5f) * kPenumbra;
  if (solids_.Blocks(from, direction, kFar) || lace_.Blocks(from, direction, kFar)) return {};
  // Colours are multiplied as they are displayed, where a glancing light counts for more.
  return site_.weather.sunLight * std::sqrt(facing);
}

Vec4 Lighting::Mirrored(Vec3 point, Vec3 normal) const {
  constexpr float kLostInFog = 3500;
  Vec3 direction = glm::reflect(glm::normalize(point - kEye), normal);
  // A ripple could otherwise send the reflection down through the water.
  if (normal.y > 0.5f) direction.y = std::abs(direction.y);
  const Vec3 from = point + normal * 0.3f;
  const auto hit = solids_.Nearest(from, direction, kFar);
  if (!hit) return site_.weather.SkyAt(direction);
  const Face& face = *hit->face;
  const Vertex seen{from + direction * hit->distance, face.normal};
  const Look look = face.LookAt(face.PlaceOf(seen.position), Vec2(2));
  const Vec3 light = Ambient(face.normal) * 0.8f + Sunlight(face, seen, 0) +
                     Lamplight(Lifted(face, seen.position), face.normal);
  // Colour and cover fade together: a hit 1750 units away keeps half of both. The `mirror` of what
  // was hit is ignored, so reflections do not recurse.
  return Vec4(look.color * light + look.glow, 1) * Clamp01(1 - hit->distance / kLostInFog);
}

bool Lighting::IsInSight(const Face& face) const {
  const int steps = glm::clamp<int>(60 * glm::length(face.size) / glm::distance(face.Center(), kEye), 2, 9);
  for (int i = 0; i < (steps + 1) * (steps + 1); ++i) {
    const Vec2 place = Vec2(i % (steps + 1), i / (steps + 1)) / float(steps) * face.size;
    const Vec3 from = Lifted(face, face.Nearest(place).position);
    // The direction keeps its full length, so a limit of 1 ends at the eye. Only solids hide a
    // face, and whether it is turned towards the eye is for the caller to check.
    if (!solids_.Blocks(from, kEye - from, 1)) return true;
  }
  return false;
}

}  // namespace forge::fields
