/*
 * Turns a sprite, or a plain colour, into quads and triangles on the overlay. Paint first rejects
 * what cannot show, then PaintPatches asks PatchesOf to divide the area according to the fit and
 * cuts the patches to the filled part. Areas are in local units with y up, while v is 1 at the
 * bottom and 0 at the top. Cropping a patch moves its uv along with its edges, so fits and fills
 * combine without distorting the sprite.
 */
#include "engine/ui/Image.h"

#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Brush.h"

namespace engine {
namespace {

/// A part of the sprite and where it goes.
struct Patch {
  Rect area;
  Rect uv{{0, 1}, {1, 0}};

  Vec2 UvAt(Vec2 point) const { return PointIn(uv, (point - area.min) / area.Size()); }
  Patch Cropped(Rect window) const {
    const Rect kept = Overlap(area, window);
    // UvAt divides by the area's size, so it is reached only when something is left; a slice
    // without width never gets there.
    return IsEmpty(kept) ? Patch{} : Patch{kept, {UvAt(kept.min), UvAt(kept.max)}};
  }
};

Patch Proportional(Rect area, Vec2 native, bool covering) {
  const Vec2 ratio = area.Size() / native;
  // With a 50 by 50 sprite in an area of 200 by 100 the ratios are 4 and 2: covering takes 4 and
  // makes 200 by 200, which is cropped to the area; otherwise 2 makes 100 by 100.
  const Vec2 half = native * 0.5f * (covering ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y));
  return Patch{{area.Center() - half, area.Center() + half}}.Cropped(area);
}

std::vector<Patch> Slices(Rect area, Vec2 native, Vec4 border) {
  // The border is ordered left, top, right, bottom, so the low corner takes items 0 and 3.
  const Vec2 low(border[0], border[3]), high(border[2], border[1]);
  // Borders that do not fit shrink alike on both axes, so that the corners keep their shape.
  const Vec2 room = area.Size() / glm::max(low + high, 1.f);
  // Two borders of 20 in a width of 30 give 0.75, so each becomes 15 wide and the middle column
  // has no width.
  const float scale = std::min({1.f, room.x, room.y});
  const Vec2 cuts[] = {area.min, area.min + low * scale, area.max - high * scale, area.max};
  const Vec2 shares[] = {Vec2(0), low / native, 1.f - high / native, Vec2(1)};
  std::vector<Patch> slices;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      // Shares are counted from the bottom and v from the top, hence 1 - share.
      slices.push_back({{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                        {{shares[x].x, 1 - shares[y].y}, {shares[x + 1].x, 1 - shares[y + 1].y}}});
    }
  }
  return slices;
}

std::vector<Patch> Tiles(Rect area, Vec2 native) {
  std::vector<Patch> tiles;
  const glm::ivec2 count = glm::ceil(area.Size() / native);
  for (int y = 0; y < count.y; ++y) {
    for (int x = 0; x < count.x; ++x) {
      // Tiles start at the top left corner, so the right column and the bottom row are the ones
      // cut: a width of 250 with tiles of 100 takes three columns, the last showing 50.
      const Vec2 corner = Vec2(area.min.x, area.max.y) + Vec2(x, -y - 1) * native;
      tiles.push_back(Patch{{corner, corner + native}}.Cropped(area));
    }
  }
  return tiles;
}

std::vector<Patch> PatchesOf(const Sprite* sprite, ImageFit fit, Rect area) {
  if (!sprite || fit == ImageFit::Stretch) return {{area}};
  if (fit == ImageFit::Sliced) return Slices(area, sprite->Size(), sprite->Border());
  if (fit == ImageFit::Tiled) return Tiles(area, sprite->Size());
  return {Proportional(area, sprite->Size(), fit == ImageFit::Cover)};
}

Rect FilledPart(Rect area, FillFrom side, float fill) {
  // A fill of 0.25 from the left on a width of 200 takes 150 off the right edge.
  const Vec2 missing = area.Size() * (1 - fill);
  if (side == FillFrom::Left) area.max.x -= missing.x;
  if (side == FillFrom::Right) area.min.x += missing.x;
  if (side == FillFrom::Bottom) area.max.y -= missing.y;
  if (side == FillFrom::Top) area.min.y += missing.y;
  return area;
}

/// `turns` is negative for anticlockwise. An eighth of a turn never passes a corner, so it is one triangle.
void PaintSector(const Brush& brush, const Overlay::Look& look, const Patch& patch, float turns,
                 Color color) {
  constexpr float kEighth = 0.125f;
  const auto cornerAt = [&](Vec2 shares) {
    return brush.Corner(PointIn(patch.area, shares), PointIn(patch.uv, shares), color);
  };
  const auto onRim = [&](float turn) {
    const float angle = std::copysign(turn, turns) * 2 * kPi;
    const Vec2 way(std::sin(angle), std::cos(angle));
    // Dividing by the longer component pushes the point from the circle out to the patch's edge.
    // Turn 0 is the middle of the top edge, and an eighth of a turn is exactly a corner.
    return cornerAt(0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y)));
  };
  const Overlay::Vertex hub = cornerAt(Vec2(0.5f));
  for (int i = 0; i * kEighth < std::abs(turns); ++i) {
    // Giving the hub twice makes a triangle of the four vertices. For 0.3 of a turn the steps end
    // at 0.125, 0.25 and 0.3.
    brush.overlay.Add(look,
                      {hub, onRim(i * kEighth), onRim(std::min((i + 1) * kEighth, std::abs(turns))), hub});
  }
}

}  // namespace

void Image::Fields(FieldVisitor& field) {
  Graphic::Fields(field);
  field("sprite", sprite);
  field("fit", fit);
  field("fill", fill);
  field("fillFrom", fillFrom);
  field("additive", additive);
  field("opaque", opaque);
  field("material", material);
}

void Image::SetNativeSize() {
  if (sprite) Area().SetSize(sprite->Size());
}

void Image::Paint(const Brush& brush) const {
  const Rect area = Area().LocalArea();
  // Written as !(fill > 0) so that a NaN fill draws nothing either.
  if (color.a <= 0 || !(fill > 0) || IsEmpty(area) || !brush.Reaches(area)) return;
  if (HidesAllBehind(brush)) brush.overlay.CoverAll();
  Overlay::Look look{sprite.get(), material.shader.empty() ? nullptr : &material, additive, brush.clip};
  PaintPatches(brush, look, color);
  if (brush.highlight <= 0 || additive || look.material) return;
  // A hover highlight is the same image painted again, additively and fainter, on top of itself.
  look.additive = true;
  PaintPatches(brush, look, color.WithAlpha(color.a * brush.highlight));
}

bool Image::HidesAllBehind(const Brush& brush) const {
  const bool solid =
      (opaque || !sprite) && !additive && material.shader.empty() && color.a * brush.tint.a >= 1;
  // The bounds of a turned rectangle are larger than the rectangle, so they prove coverage only
  // while its right axis is level.
  const bool whole = fill >= 1 && fit != ImageFit::Contain && brush.placement.right.y == 0;
  if (!solid || !whole) return false;
  constexpr float kRounding = 0.5f;
  const Rect covered =
      Overlap(Overlap(brush.placement.Bounds(Area().LocalArea()), brush.clip), WholeScreen());
  // An edge may fall short by less than half a pixel in total: 1919.6 of 1920 still counts as
  // covered.
  return glm::all(glm::greaterThan(covered.Size() + kRounding, WholeScreen().Size()));
}

void Image::PaintPatches(const Brush& brush, const Overlay::Look& look, Color tint) const {
  const Rect area = Area().LocalArea();
  const std::vector<Patch> patches = PatchesOf(sprite.get(), fit, area);
  if (fill < 1 && (fillFrom == FillFrom::Clockwise || fillFrom == FillFrom::Anticlockwise)) {
    // A round fill sweeps a single patch, so a sprite in several slices or tiles is stretched over
    // the whole area here.
    const Patch whole = patches.size() == 1 ? patches.front() : Patch{area};
    return PaintSector(brush, look, whole, fillFrom == FillFrom::Clockwise ? fill : -fill, tint);
  }
  const Rect window = FilledPart(area, fillFrom, Clamp01(fill));
  for (const Patch& patch : patches) {
    const Patch shown = patch.Cropped(window);
    if (!IsEmpty(shown.area)) brush.Quad(look, shown.area, shown.uv, tint, tint);
  }
}

}  // namespace engine
