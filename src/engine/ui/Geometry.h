#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

/// An object's pose as the Screen shows it: from its local plane to pixels.
struct Placement {
  explicit Placement(const Mat4& world) : right(world[0]), up(world[1]), origin(world[3]) {}

  Vec2 ToScreen(Vec2 local) const { return origin + right * local.x + up * local.y; }
  Rect Bounds(Rect local) const;
  /// Nothing when it is flat.
  std::optional<Vec2> ToLocal(Vec2 screenPoint) const;
  /// Scaled to a line or a point, or seen edge on.
  bool IsFlat() const;

  Vec2 right, up, origin;
};

inline Rect Overlap(Rect a, Rect b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
inline bool IsEmpty(Rect area) { return !(area.min.x < area.max.x && area.min.y < area.max.y); }
/// The point at these shares of the area's width and height.
inline Vec2 PointIn(Rect area, Vec2 shares) { return area.min + area.Size() * shares; }
Rect WholeScreen();

}  // namespace engine
