#pragma once

#include <functional>

#include "engine/core/NamedEnum.h"
#include "forge/kit/Noise.h"
#include "forge/kit/Paint.h"

/// The battlefields and their machines; see "Battlefields" in docs/CONTENT.md.
namespace forge::fields {

using namespace kit;

/// What a shot meets. The names are the colliders' tags.
NAMED_ENUM(Matter, Earth, Wooden, Iron);

/// A point on a face that is being painted.
struct Spot {
  /// In the site's space, and in that of the builder who made the face.
  Vec3 world, local;
  /// Outwards, in the builder's space.
  Vec3 facing;
  /// From the face's bottom left corner, the face's extent and one texel's, all in world units.
  Vec2 at, size, blur;
  /// From 0 to 1, the same all over one mesh.
  float chance;
  /// How far the line of sight moves along the face for each unit that it goes in: for painted depth.
  Vec2 slant;

  float Blur() const { return (blur.x + blur.y) / 2; }
  /// As in an architect's elevation of this side: to the right of the builder's origin, and above it.
  Vec2 Elevation() const { return {glm::dot(local, Normalized(glm::cross(facing, kUp))), local.y}; }
  Vec2 Plan() const { return {local.x, local.z}; }
  float FromEdge() const { return std::min({at.x, at.y, size.x - at.x, size.y - at.y}); }
};

/// A surface at one spot, before it is lit.
struct Look {
  Vec3 color;
  Vec3 glow{0};
  /// Below 1 only in lace.
  float cover = 1;
  /// How much of its surroundings it shows instead: glass, water.
  float mirror = 0;
  /// Tips the normal for the mirror image.
  Vec3 ripple{0};

  Look& Coat(Vec3 other, float share) {
    color = Lerp(color, other, Clamp01(share));
    return *this;
  }
  Look& Coat(int hex, float share) { return Coat(Rgb(hex), share); }
  Look& Shade(float factor) {
    color *= factor;
    return *this;
  }
};

/// What a face is made of.
struct Finish {
  enum Kind {
    kSolid,
    /// See-through, and no obstacle: fences, twigs, wires.
    kLace,
    /// Lace that casts no shadow: haloes and beams.
    kAir,
  };
  using Touch = std::function<void(Look&, const Spot&)>;

  std::function<Look(const Spot&)> look;
  Matter matter = Matter::Earth;
  Kind kind = kSolid;

  /// With something more painted on top.
  Finish With(Touch touch) const {
    const auto both = [base = look, touch = std::move(touch)](const Spot& spot) {
      Look result = base(spot);
      touch(result, spot);
      return result;
    };
    return {both, matter, kind};
  }
  Finish As(Kind other) const { return {look, matter, other}; }
};

}  // namespace forge::fields
