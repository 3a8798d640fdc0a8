/*
 * Marks the sides of a gun with screws, slots, grooves, lettering and a selector. The functions
 * turn spans and points given as (z, y) into shapes, which the Assembly cuts, raises or stains.
 * They keep no state of their own, and only the selector adds a new piece as well.
 */
#include "forge/guns/Fittings.h"
#include "forge/kit/Noise.h"

namespace forge::guns {

void Screws(Assembly& gun, const std::vector<Vec2>& places, const Paint& paint) {
  for (const Vec2& place : places) {
    // The order builds the screw up: a dark recess, a smaller head that leaves a ring 0.12 wide
    // around it, then the slot across the head.
    gun.Engrave(Spot(place, 0.42f), 0.05f, Soot())
        .Emboss(Spot(place, 0.3f), 0.1f, paint)
        .Stain(Across({place.x - 0.28f, place.x + 0.28f}, {place.y - 0.04f, place.y + 0.04f}), Soot());
  }
}

void Vents(Assembly& gun, Span z, Span y, float pitch, int count) {
  gun.Engrave(Across(z, y, std::min(z.Half(), y.Half()) * 0.95f).Repeated(kForward * pitch, count), 0.2f,
              Soot());
}

void Serrations(Assembly& gun, Span z, Span y, float pitch, const Paint& paint) {
  // Counts both ends: a span of 3 with a pitch of 0.5 gives 7 grooves, the last one starting at
  // `z.to`.
  const int count = static_cast<int>((z.to - z.from) / pitch) + 1;
  const Paint shaded = paint.Over(0x08080a, [](Vec3) { return 0.55f; });
  gun.Engrave(Across({z.from, z.from + pitch * 0.35f}, y).Repeated(kForward * pitch, count), 0.08f, shaded);
}

void Panel(Assembly& gun, Span z, Span y, const Paint& paint) {
  gun.Engrave(Across(z, y, std::min(0.4f, y.Half())), 0.13f, paint.Over(0x08080a, [](Vec3) { return 0.2f; }));
}

void Stamp(Assembly& gun, Span z, float y, int hex) {
  constexpr float kStroke = 0.11f, kHeight = 5 * kStroke;
  const Shape line = Across(z, {y, y + kHeight});
  const auto field = [=](Vec3 p) {
    const glm::ivec2 cell = glm::floor(Vec2(p.z - z.from, p.y - y) / kStroke);
    // A letter is three columns of strokes and a blank one. Even rows give the level strokes 0, 2
    // and 4; odd rows give the uprights 5 to 8, with nothing in the middle column.
    const int letter = cell.x / 4, column = cell.x % 4;
    // Letters are made of the strokes of a figure eight.
    const int stroke = cell.y % 2 == 0 ? cell.y : column == 1 ? -1 : 5 + column + cell.y / 2;
    // The first hash leaves whole letters out as spaces, the second drops single strokes. Both
    // depend only on the indices, so a stamp comes out the same each time.
    const bool inked = column < 3 && stroke >= 0 && Hash(letter, 7) > 0.15f && Hash(letter, stroke, 3) > 0.3f;
    return inked ? line(p) - kStroke / 2 : kStroke;
  };
  gun.Stain({line.Extent(), field}, Plain(hex));
}

void Selector(Assembly& gun, Vec2 place, float halfWidth) {
  const Outline lever = {{-0.5, -0.4}, {0.4, -0.45}, {2, -0.15}, {2, 0.2}, {0.4, 0.45}, {-0.5, 0.4}};
  gun.Stain(Spot(place + Vec2(0, 1), 0.17f), Plain(0xd83a2a))
      .Stain(Spot(place + Vec2(-1.1f, 0), 0.17f), Plain(kWhite))
      .Add(Plate(lever, halfWidth + 0.28f, 0).At({0, place.y, place.x}), Blued());
}

}  // namespace forge::guns
