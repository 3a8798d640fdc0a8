/*
 * Makes the surface finishes: a function here returns either a Finish, whose closure turns a Spot
 * into a Look, or a Touch that changes a Look already made. Touches chained through With build on
 * each other, so their order matters, and one that assigns glow or mirror replaces the earlier
 * value. World positions drive weathering that runs on across neighbouring pieces, while local,
 * face or elevation coordinates keep a pattern in place on its object.
 */
#include "forge/fields/things/Finishes.h"

#include <memory>

namespace forge::fields {
namespace {

/// Fine unevenness, about 1.
float Grain(const Spot& spot, float size, float strength) {
  // Noise finer than the spot's blur would turn to speckle, so its size is held to at least that.
  return 1 + strength * Noise(spot.world / std::max(size, spot.Blur()));
}

/// 1 on a face's rim, where paint wears and light catches.
float Rim(const Spot& spot, float width) { return Below(spot.FromEdge(), width, spot.Blur() + width); }

Finish Lace(int hex, std::function<float(const Spot&)> cover) {
  const auto look = [hex, cover = std::move(cover)](const Spot& spot) {
    // Patterns add up overlapping wires and can pass 1, so cover is clamped here once for all
    // lace.
    return Look{.color = Rgb(hex) * Grain(spot, 6, 0.25f), .cover = Clamp01(cover(spot))};
  };
  return {look, Matter::Iron, Finish::kLace};
}

/// A place or size with the face's longer side first.
Vec2 Lengthwise(const Spot& spot, Vec2 value) {
  // Positions, sizes and blur have to be swapped together for the axes to agree. A square counts
  // as longer in y.
  return spot.size.x > spot.size.y ? value : Vec2(value.y, value.x);
}

bool IsUpright(const Spot& spot) { return std::abs(spot.facing.y) < 0.9f; }

float WordsAt(const Stencil& words, Vec2 offset, float height, Vec2 blur) {
  // Converts from surface units to the stencil's own: one 32 high shown at 16 gives a scale of 2.
  // Letters reach half of height either way, so the cut at a full height leaves room for blur.
  const float scale = words.Size().y / height;
  return std::abs(offset.y) > height ? 0 : words.At(offset * scale + words.Size() / 2.f, blur * scale);
}

}  // namespace

Finish Flat(int hex, Matter matter) {
  return {[hex](const Spot& spot) { return Look{Rgb(hex) * Grain(spot, 3, 0.12f)}; }, matter};
}

Finish Concrete(int hex) {
  const auto look = [hex](const Spot& spot) {
    Look look{Rgb(hex) * (0.9f + 0.2f * spot.chance + 0.14f * Fractal(spot.world / 14.f)) *
              Grain(spot, 0.4f, 0.1f)};
    const float crack = Veins(spot.world / 22.f, 0.025f) * Ramp(0, 0.4f, Noise(spot.world / 31.f));
    return look.Shade(1 - 0.5f * crack + 0.22f * Rim(spot, 0.6f) * Grain(spot, 1.5f, 1));
  };
  return Finish{look}.With(Grimy());
}

Finish Masonry(int hex, Vec2 stone) {
  const auto look = [hex, stone](const Spot& spot) {
    const Course course(IsUpright(spot) ? spot.Elevation() : spot.Plan(), stone, 0.7f, spot.blur);
    Look look{Rgb(hex) * (0.72f + 0.5f * course.chance + 0.15f * Fractal(spot.world / 30.f)) *
              Grain(spot, 1, 0.1f)};
    return look.Coat(0x45403a, course.joint * 0.8f);
  };
  return Finish{look}.With(Grimy());
}

Finish Plaster(int hex) {
  return Concrete(hex).With([bricks = Masonry(0x8a5540)](Look& look, const Spot& spot) {
    // Where noise passes 0.36 the plaster has fallen off and the whole look is replaced by brick,
    // darkest at the break and at full brightness by 0.05 beyond it.
    const float loss = Fractal(spot.world / 60.f, 4) - 0.36f;
    if (loss > 0) look = bricks.look(spot).Shade(0.6f + 0.4f * Ramp(0, 0.05f, loss));
  });
}

Finish Timber(int hex, float board) {
  const auto look = [hex, board](const Spot& spot) {
    const Vec2 at = Lengthwise(spot, spot.at), blur = Lengthwise(spot, spot.blur);
    const float which = Hash(at.y / board, spot.chance * 999);
    const float fibre = Fractal({at.x / 14, at.y / std::max(0.5f, blur.y), which * 50}, 3);
    Look look{Rgb(hex) * (0.75f + 0.4f * which + 0.24f * fibre + 0.2f * Rim(spot, 0.3f))};
    // A dark gap 0.45 wide begins 0.2 into every board. The test at the end drops the first, which
    // would lie on the rim.
    return look.Shade(1 - 0.7f * Bars(at.y + board - 0.2f, board, 0.45f, blur.y) * (at.y > 1));
  };
  return Finish{look, Matter::Wooden}.With(Grimy(0.6f));
}

Finish Steel(int hex, float rust) {
  const auto look = [hex, rust](const Spot& spot) {
    Look look{Rgb(hex) * (1 + 0.1f * Fractal(spot.world / 11.f))};
    // Rust patches scale with the face, within limits: a diagonal of 70 gives 10, and one of 14
    // gives 2, raised to 4.
    const float size = glm::clamp(glm::length(spot.size) / 7, 4.f, 16.f);
    const float eaten =
        Blotches(spot.world * Vec3(1, 0.55f, 1), size, rust * 0.8f + 0.1f * Rim(spot, 1.2f), 0.2f);
    return look.Coat(Rgb(0x68402a) * Grain(spot, 0.7f, 0.3f), eaten * 0.85f);
  };
  return Finish{look, Matter::Iron}.With(Grimy(0.7f));
}

Finish Corrugated(int hex, float rust, float period) {
  return Steel(hex, rust).With([period](Look& look, const Spot& spot) {
    // Dark and light bars half a period apart, blurred by an eighth of it, read as rounded ridges.
    const float blur = spot.blur.x + period / 8;
    look.Shade(1 - 0.38f * Bars(spot.at.x, period, period / 4, blur) +
               0.2f * Bars(spot.at.x + period / 2, period, period / 4, blur));
  });
}

Finish Burlap(int hex) {
  return {[hex](const Spot& spot) {
    const float crease = Fractal(spot.local * Vec3(0.7f, 0.25f, 0.25f) + spot.chance * 40);
    Look look{Rgb(hex) * (0.8f + 0.35f * spot.chance + 0.16f * crease) * Grain(spot, 0.12f, 0.16f)};
    return look.Coat(0x453a2a, 0.45f * Blotches(spot.world, 7, 0.3f, 0.3f));
  }};
}

Finish Rubber() { return Flat(0x2a2928, Matter::Earth).With(Grimy()); }

Finish Glowing(Vec3 color) {
  return {[color](const Spot&) { return Look{.color = Vec3(0), .glow = color}; }, Matter::Iron};
}

Finish ChainLink() {
  return Lace(0x6a6c6c, [](const Spot& spot) {
    const auto wires = [&](float x) { return Bars(x, 4, 0.45f, spot.Blur() * 1.6f); };
    return wires(spot.at.x + spot.at.y) + wires(spot.at.x - spot.at.y);
  });
}

Finish Railings(float period) {
  return Lace(0x232528, [period](const Spot& spot) {
    const float fromTop = spot.size.y - spot.at.y;
    // Gives each rail a spearhead: 0 wide at the tip, nearly 2 wide at 4 below, then a shaft of 1.
    // Adding half the width keeps all of it centred.
    const float width = fromTop < 4 ? fromTop * 0.5f : 1;
    return Bars(spot.at.x + width / 2, period, width, spot.blur.x) + Band(fromTop, 7, 8.3f, spot.blur.y) +
           Band(spot.at.y, 3, 4.3f, spot.blur.y);
  });
}

Finish Lattice(int hex) {
  return Lace(hex, [](const Spot& spot) {
    const Vec2 at = Lengthwise(spot, spot.at);
    // Both long edges get a bar 0.11 of the depth, and the braces repeat once per depth, so they
    // cross from edge to edge.
    const float depth = Lengthwise(spot, spot.size).y, bar = depth * 0.11f, blur = spot.Blur() * 1.3f;
    return 1 - Band(at.y, bar, depth - bar, blur) + Bars(at.x + at.y, depth, bar * 0.8f, blur) +
           Bars(at.x - at.y, depth, bar * 0.8f, blur);
  });
}

Finish RazorWire() {
  return Lace(0x77746e, [](const Spot& spot) {
    const float radius = spot.size.y * 0.44f, pitch = radius * 0.8f;
    float cover = 0;
    // Before their slight skew, loops reach radius / 1.25 sideways, which equals the pitch, so the
    // nearest loop and its two neighbours are enough to test.
    for (int i = -1; i <= 1; ++i) {
      const int loop = std::round(spot.at.x / pitch) + i;
      // Leaves out loops that the sheet's ends would cut through.
      if (loop < 1 || (loop + 1) * pitch > spot.size.x) continue;
      const Vec2 offset = spot.at - Vec2(loop * pitch, radius * (0.9f + 0.2f * Hash(loop)));
      const float off =
          glm::length(Vec2(offset.x * 1.25f + offset.y * (Hash(loop, 1) - 0.3f) * 0.6f, offset.y));
      const float half = 0.09f + 0.14f * Bars(std::atan2(offset.y, offset.x), 0.5f, 0.12f, 0.05f);
      cover += Band(off - radius, -half, half, spot.Blur() * 1.3f);
    }
    return cover;
  });
}

Finish CutOut(Stencil stencil, int hex) {
  // The shared pointer lets copies of the finish use one stencil, which is stretched to fill the
  // face.
  return Lace(hex, [shape = std::make_shared<Stencil>(std::move(stencil))](const Spot& spot) {
    const Vec2 scale = shape->Size() / spot.size;
    return shape->At(spot.at * scale, spot.blur * scale);
  });
}

Finish::Touch Grimy(float amount) {
  return [amount](Look& look, const Spot& spot) {
    // The noise is stretched 14 times as long in height as across, which makes runs down a wall.
    const float streaks =
        Ramp(0, 0.7f, Fractal(spot.world / Vec3(5, 70, 5), 2) + 0.4f * Noise(spot.world / 45.f));
    // Splashed dirt fades out by 9 above world height 0, so things placed higher get the streaks
    // alone.
    look.Coat(0x2c2822, amount * (0.36f * streaks + 0.3f * Ramp(9, 0, spot.world.y)));
  };
}

Finish::Touch Scorched(float cover) {
  return [cover](Look& look, const Spot& spot) {
    look.Coat(0x161413, 0.85f * Blotches(spot.world * Vec3(1, 0.5f, 1), 45, cover, 0.35f));
  };
}

Finish::Touch Mossy(float cover) {
  return [cover](Look& look, const Spot& spot) {
    // Facing raises the cover on top and lowers it underneath: 0.3 becomes 0.5 and 0.1.
    look.Coat(Rgb(0x4a5a30) * Grain(spot, 0.6f, 0.3f),
              0.8f * Blotches(spot.world, 9, cover + 0.2f * spot.facing.y, 0.25f));
  };
}

Finish::Touch Camouflaged() {
  return [](Look& look, const Spot& spot) {
    look.Coat(0x2f3526, 0.7f * Blotches(spot.local, 24, 0.36f, 0.02f));
    look.Coat(0x8a7a52, 0.55f * Blotches(spot.local + 99.f, 24, 0.3f, 0.02f));
  };
}

Finish::Touch Painted(int hex, Vec2 center, Vec2 half) {
  return [=](Look& look, const Spot& spot) {
    const float inside = IsUpright(spot) ? Patch(spot.Elevation(), center, half, spot.blur) : 0;
    if (inside > 0) look.Coat(hex, inside * (0.9f - 0.45f * Blotches(spot.world, 7, 0.2f)));
  };
}

Finish::Touch Doorway(float x, Vec2 size) {
  return [=](Look& look, const Spot& spot) {
    // The patch is centred at ground level with the full height as its half, so its top is at
    // size.y and its lower half is below the wall's foot.
    const Vec2 at = spot.Elevation() - Vec2(x, 0), half(size.x / 2, size.y);
    look.Shade(1 + 0.35f * Patch(at, {}, half + size.y * 0.06f, spot.blur));
    look.Coat(Rgb(0x1c1a18) * Ramp(size.y, -size.y, at.y), Patch(at, {}, half, spot.blur));
  };
}

Finish::Touch Chevrons(int hex, float bottom, float top, float period) {
  return [=](Look& look, const Spot& spot) {
    const Vec2 at = spot.Elevation();
    const float stripe =
        Band(at.y, bottom, top, spot.blur.y) * Bars(at.x + at.y, period, period / 2, spot.Blur());
    if (stripe > 0) look.Coat(hex, stripe * (0.9f - 0.7f * Blotches(spot.world, 3, 0.3f)));
  };
}

Finish::Touch Lettered(std::string_view text, int hex, Vec2 center, float height, float glow) {
  return [=, words = std::make_shared<Stencil>(Stencil::Words(text))](Look& look, const Spot& spot) {
    const float ink = IsUpright(spot) ? WordsAt(*words, spot.Elevation() - center, height, spot.blur) : 0;
    if (ink == 0) return;
    look.Coat(hex, ink * (0.95f - 0.5f * Blotches(spot.world, height / 3, 0.25f)));
    look.glow += Rgb(hex) * ink * glow;
  };
}

Finish::Touch Daubed(std::string_view text, int hex, Vec2 center, float height) {
  return [=, words = std::make_shared<Stencil>(Stencil::Words(text))](Look& look, const Spot& spot) {
    Vec2 at = spot.Elevation() - center;
    // Looks as far as two heights, past WordsAt's own limit, since the wobble and the drips below
    // move the point sampled.
    if (!IsUpright(spot) || std::abs(at.y) > 2 * height) return;
    const Vec3 shake(at / height * 1.6f, 0);
    at += Vec2(Noise(shake) - at.y / height * 1.5f, 1.3f * Noise(shake + 9.f) - at.x / height * 0.5f) *
          height * 0.1f;
    // Noise by x alone gives each column its own drip. Sampling the words up to 0.6 of a height
    // above carries their paint down that far.
    const float run = Ramp(0.45f, 1, Noise({at.x / height * 14, 0, 0})) * height * 0.6f;
    look.Coat(hex, 0.9f * std::max(WordsAt(*words, at, height, spot.blur),
                                   WordsAt(*words, at + Vec2(0, run), height, spot.blur)));
  };
}

Finish::Touch Glazed(Vec2 center, Vec2 pane, int count, float gap, float lit) {
  return [=](Look& look, const Spot& spot) {
    const float period = pane.x + gap;
    // Shifts the row so that pane 0 is the leftmost: three panes at a period of 10 centre on -10,
    // 0 and 10.
    const Vec2 at = spot.Elevation() - center + Vec2(period * (count - 1) / 2, 0);
    const int which = std::round(at.x / period);
    if (!IsUpright(spot) || which < 0 || which >= count) return;
    const Vec2 within(at.x - which * period, at.y);
    const float inside = Patch(within, {}, pane / 2.f, spot.blur), chance = Hash(which, spot.chance * 999);
    look.Coat(0x1a1a1a, 0.7f * Patch(within, {}, pane / 2.f + 0.8f, spot.blur));
    if (inside == 0) return;
    const float glass =
        Ramp(0, 0.05f, glm::length(within / pane) + 0.3f * Noise(spot.world / 2.5f) - chance + 0.45f);
    look.Coat(Lerp(Rgb(0x08090a), Rgb(0x27343c), glass), inside);
    look.mirror = inside * glass * (0.22f + 0.2f * within.y / pane.y);
    if (chance < lit) look.glow = Vec3(1, 0.72f, 0.34f) * inside * (0.8f + 0.2f * Noise(spot.world / 6.f));
  };
}

Finish::Touch OnSides(Finish::Touch touch) {
  return [touch = std::move(touch)](Look& look, const Spot& spot) {
    if (std::abs(spot.facing.z) > 0.6f) touch(look, spot);
  };
}

Finish::Touch OnEnds(Finish::Touch touch) {
  return [touch = std::move(touch)](Look& look, const Spot& spot) {
    if (std::abs(spot.facing.x) > 0.5f) touch(look, spot);
  };
}

Finish::Touch Puddled(float cover) {
  return [cover](Look& look, const Spot& spot) {
    // Cover 0.5 leaves the noise as it is, and 0.8 raises the water by 0.39. Cover also shifts the
    // noise, so changing it moves the puddles.
    const float depth = Fractal(spot.world / 85.f + 13.75f * cover, 5) + (cover - 0.5f) * 1.3f;
    // The ground darkens from -0.14, before any water lies on it, for a damp rim.
    look.Shade(1 - 0.3f * Ramp(-0.14f, 0, depth));
    if (depth < 0) return;
    look.mirror = Ramp(0, 0.05f, depth) * 0.68f;
    look.ripple = Vec3(Noise(spot.world / 3.f), 0, Noise(spot.world / 2.f + 7.f)) * 0.008f;
  };
}

Finish::Touch Littered(float paper) {
  return [paper](Look& look, const Spot& spot) {
    constexpr float kCell = 15;
    const Vec3 point = spot.world;
    look.Coat(0x1c1a19, 0.4f * Blotches(point + 500.f, 38, 0.2f, 0.25f));
    const float gore = Ramp(420, 140, glm::length(point));
    if (gore > 0)
      look.Coat(0x3c100c, 0.72f * Blotches(point + 9000 * paper + 5 * Noise(point / 1.7f), 19,
                                           0.01f + 0.11f * gore, 0.06f));

    const glm::ivec2 cell = glm::floor(Vec2(point.x, point.z) / kCell);
    const auto roll = [&](int which) { return Hash(cell.x, cell.y, which); };
    // Keeps each scrap's middle 4.5 or more from its cell's border. A sheet's half diagonal is
    // 3.4, so it fits at any turn and isn't cut off by the next cell.
    const Vec3 middle = Vec3(cell.x + 0.3f + 0.4f * roll(1), 0, cell.y + 0.3f + 0.4f * roll(2)) * kCell;
    const Vec3 at = FromEuler({0, roll(3) * 360, 0}) * (point - middle);
    const bool isPaper = roll(0) < paper;
    // One roll splits three ways: at paper 0.1, about a tenth of the cells have a sheet, half stay
    // bare and the rest get a small pale chip.
    if (!isPaper && roll(0) < 0.6f) return;
    const Vec2 half = isPaper ? Vec2(2, 2.8f) : Vec2(0.3f + roll(4) * 0.8f, 0.7f);
    look.Shade(1 - 0.4f * Patch({at.x, at.z}, Vec2(0.4f), half, Vec2(spot.Blur())));
    look.Coat(Rgb(isPaper ? 0xcfc8b4 : 0x9a9284) * (0.7f + 0.3f * roll(5)),
              Patch({at.x, at.z}, {}, half, Vec2(spot.Blur())));
  };
}

}  // namespace forge::fields
