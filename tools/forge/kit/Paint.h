#pragma once

#include <functional>

#include "forge/kit/Space.h"

namespace forge::kit {

/// A colour as it is displayed, from the usual 0xRRGGBB.
inline Vec3 Rgb(int hex) { return Vec3(hex >> 16 & 255, hex >> 8 & 255, hex & 255) / 255.f; }

/// What a surface looks like before light is baked into it.
struct Paint {
  /// The colour at a point of the sculpture.
  std::function<Vec3(Vec3)> color;
  /// How much the outer edges take on `wornColor`: bare metal, scuffed leather.
  float wear = 0;
  Vec3 wornColor{0.75f};
  /// The strength of a painted highlight, for what is wet or polished.
  float shine = 0;
  /// From 0 to 1: how far it ignores the baked shade.
  float glow = 0;

  Paint Worn(float amount, int hex) const;
  Paint Shiny(float amount) const;
  Paint Glowing(float amount = 1) const;
  /// With another colour over it wherever `mask` is above 0, fully at 1.
  Paint Over(int hex, std::function<float(Vec3)> mask) const;
  /// With bands across `across`, whose length is the distance from one to the next.
  Paint Striped(int hex, Vec3 across, float share = 0.5f, float opacity = 1) const;
  /// With soft random patches, such as rust, dirt or camouflage.
  Paint Patched(int hex, float size, float cover, float opacity = 1) const;
  /// With light and shade as if it were dented by noise and lit from above.
  Paint Embossed(Vec3 featureSize, float strength) const;
};

// `size` is that of the pattern's features, in the sculpture's units.

Paint Plain(int hex);
Paint Mottled(int hex, int otherHex, float size);
/// Creased and faded.
Paint Cloth(int hex, float size = 2);
/// Scratched, with bright edges.
Paint Metal(int hex, float size = 2);
/// With the grain along `grain`: wood, hair, fur, horn.
Paint Fibrous(int hex, int darkHex, Vec3 grain, float size);
/// Cells with dark joints: scales, shell, cobbles.
Paint Scaly(int hex, int jointHex, float size);

}  // namespace forge::kit
