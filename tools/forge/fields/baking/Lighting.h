#pragma once

#include "forge/fields/baking/Site.h"
#include "forge/fields/baking/Tracer.h"

namespace forge::fields {

/// The light on a site's faces. Samples are a little noisy, and differently so for each `seed`.
class Lighting {
 public:
  explicit Lighting(const Site& site);

  /// From the sky and the lamps; it changes slowly across a face.
  Vec3 Soft(const Face& face, const Vertex& point, int seed) const;
  Vec3 Sunlight(const Face& face, const Vertex& point, int seed) const;
  /// What the eye sees in a mirror there, premultiplied over the fog's colour.
  Vec4 Mirrored(Vec3 point, Vec3 normal) const;
  /// Whether the eye sees any of it.
  bool IsInSight(const Face& face) const;

 private:
  Vec3 Ambient(Vec3 normal) const;
  float Openness(Vec3 from, Vec3 normal, int seed) const;
  Vec3 Lamplight(Vec3 from, Vec3 normal) const;

  const Site& site_;
  Vec3 sun_;
  Tracer solids_, lace_;
};

}  // namespace forge::fields
