/*
 * Converts between an object's local plane and Screen pixels, with right and up as the columns of
 * a 2D matrix.
 */
#include "engine/ui/Geometry.h"

#include "engine/render/Screen.h"

namespace engine {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

Rect Placement::Bounds(Rect local) const {
  const Vec2 center = ToScreen(local.Center());
  const Vec2 reach = (glm::abs(right) * local.Size().x + glm::abs(up) * local.Size().y) * 0.5f;
  return {center - reach, center + reach};
}

std::optional<Vec2> Placement::ToLocal(Vec2 screenPoint) const {
  if (IsFlat()) return std::nullopt;
  const Vec2 away = screenPoint - origin;
  // Cramer's rule for right * x + up * y = away; the check above keeps the divisor from being
  // zero.
  return Vec2(Cross(away, up), Cross(right, away)) / Cross(right, up);
}

bool Placement::IsFlat() const {
  constexpr float kLeastArea = 1e-12f;
  // Negated so that a NaN area counts as flat too.
  return !(std::abs(Cross(right, up)) > kLeastArea);
}

Rect WholeScreen() { return {Vec2(0), Vec2(Screen::Size())}; }

}  // namespace engine
