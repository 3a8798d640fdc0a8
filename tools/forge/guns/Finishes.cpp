/*
 * Builds the surface finishes as Paint values: the metals, polymer and enamel start from Handled,
 * which clouds a base colour and scratches it, and then add worn edges and shine. The patterns
 * written here are functions of position.
 */
#include "forge/guns/Finishes.h"

#include "forge/kit/Noise.h"

namespace forge::guns {

using namespace kit;

namespace {

constexpr int kBareSteel = 0xaab0b8;

/// Clouded, and with fine scratches along the gun.
Paint Handled(int hex, int scratchHex, float scratching) {
  const Paint clouded{[color = Rgb(hex)](Vec3 p) {
    return color * (1 + 0.11f * Noise(p * Vec3(0.5f, 0.5f, 0.2f)) + 0.05f * Noise(p * 4.f));
  }};
  return clouded.Over(scratchHex, [scratching](Vec3 p) {
    // Scratches show only in broad patches. Within them the noise is sampled at 9 across the gun
    // but mostly at 0.5 along it, which draws it out into long streaks.
    const float worn = Ramp(0.15f, 0.6f, Noise(p * 0.35f + 9.f));
    return worn > 0
               ? scratching * worn * Ramp(0.5f, 0.75f, Noise(Vec3(p.x * 9, p.y * 9 + p.z * 1.5f, p.z * 0.5f)))
               : 0;
  });
}

}  // namespace

Paint Blued() { return Handled(0x383e47, kBareSteel, 0.3f).Worn(0.75f, kBareSteel).Shiny(0.1f); }
Paint Parkerised() { return Handled(0x4b4e52, kBareSteel, 0.25f).Worn(0.65f, kBareSteel).Shiny(0.05f); }
Paint Steel() { return Handled(0x9298a0, 0xd5d9de, 0.4f).Worn(0.8f, 0xe2e5e9).Shiny(0.2f); }
Paint Brass() { return Handled(0xb98e3c, 0xecd08a, 0.3f).Worn(0.7f, 0xf2dc9c).Shiny(0.25f); }

Paint Gold() {
  // The bands stand in for what polished metal would mirror.
  const auto sheen = [](Vec3 p) { return std::sin(p.y * 1.1f + p.z * 0.32f + 1.5f * Noise(p * 0.2f)); };
  return Handled(0xc4932f, 0xffe9a0, 0.3f)
      .Over(0x6e4512, [sheen](Vec3 p) { return 0.65f * Ramp(0.1f, -0.9f, sheen(p)); })
      .Over(0xffe9a6, [sheen](Vec3 p) { return 0.6f * Ramp(0.7f, 1, sheen(p)); })
      .Worn(0.9f, 0xfff0b5)
      .Shiny(0.3f);
}

Paint Walnut() { return Timber(0x80522e, 0x45280f); }

Paint Timber(int hex, int darkHex) {
  return Fibrous(hex, darkHex, {0, 0.12f, 1}, 0.7f).Worn(0.4f, 0xc79a62).Shiny(0.07f);
}

Paint Polymer(int hex) {
  Paint paint = Handled(hex, 0x9a9a96, 0.12f).Shiny(0.03f);
  paint.wear = 0.5f;
  // Worn spots take the base colour moved 30% towards white, so they follow whatever hex is given.
  paint.wornColor = Lerp(Rgb(hex), Vec3(1), 0.3f);
  return paint;
}

Paint Enamel(int hex) { return Handled(hex, 0x55585c, 0.5f).Worn(0.65f, 0xc4c6c6).Shiny(0.06f); }

Paint Chequered(const Paint& paint) {
  constexpr float kPitch = 0.32f;
  // Two sets of stripes with opposite slopes cross into diamonds; the 0 in x keeps the pattern the
  // same through the gun's width.
  return paint.Striped(0x101010, {0, kPitch, kPitch}, 0.3f, 0.5f)
      .Striped(0x101010, {0, kPitch, -kPitch}, 0.3f, 0.5f);
}

Paint Soot() { return Plain(0x0d0e10); }
Paint Lens(int hex) { return Mottled(hex, 0x060d18, 2).Glowing(0.6f); }
Paint Neon(int hex) { return Plain(hex).Glowing(); }

}  // namespace forge::guns
