#pragma once

#include "engine/render/Overlay.h"
#include "engine/ui/Geometry.h"

namespace engine {

/// What a graphic paints with: its place on the Screen, and all that the objects above it impose.
struct Brush {
  /// Whether any of this local area would be seen.
  bool Reaches(Rect area) const { return !IsEmpty(Overlap(placement.Bounds(area), clip)); }

  Overlay::Vertex Corner(Vec2 point, Vec2 uv, Color color) const {
    return {placement.ToScreen(point), uv, color * tint};
  }

  /// `uv.min` belongs to the area's bottom left corner.
  void Quad(const Overlay::Look& look, Rect area, Rect uv, Color top, Color bottom) const {
    overlay.Add(
        look,
        {Corner(area.min, uv.min, bottom), Corner({area.min.x, area.max.y}, {uv.min.x, uv.max.y}, top),
         Corner(area.max, uv.max, top), Corner({area.max.x, area.min.y}, {uv.max.x, uv.min.y}, bottom)});
  }

  Overlay& overlay;
  Placement placement;
  Rect clip;
  Color tint;
  /// How much of themselves sprites add on top, under the mouse.
  float highlight = 0;
  /// The canvas's pixels to a unit.
  float restingScale = 1;
};

}  // namespace engine
