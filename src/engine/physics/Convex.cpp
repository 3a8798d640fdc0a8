#include "engine/physics/Convex.h"

#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/BulletMath.h"

namespace engine {
namespace {

constexpr float kRestingGap = Convex::kSkin / 2;
constexpr int kMostAdvances = 16;
/// Motion that leans towards a surface by less than this slides along it.
constexpr float kGrazingSlope = 1e-3f;

struct Gap {
  float width;
  /// From the second to the first.
  Vec3 normal;
};

/// A convex's hull as Bullet takes it.
struct Cloud {
  Cloud(const Convex& convex, Vec3 shift) {
    for (int i = 0; i < convex.count; ++i) points[i] = ToBullet(convex.points[i] + shift);
    shape.setPoints(points, convex.count, /*computeAabb=*/false);
  }

  btVector3 points[8];
  btConvexPointCloudShape shape;
};

/// Empty when the hulls themselves intersect.
std::optional<Gap> Measure(const Convex& first, Vec3 shift, const Convex& second) {
  // Near the origin, floats are finest.
  const Vec3 origin = first.points[0];
  const Cloud a(first, -origin), b(second, -origin - shift);
  const btTransform& asIs = btTransform::getIdentity();
  btGjkEpaSolver2::sResults result;
  if (!btGjkEpaSolver2::Distance(&a.shape, asIs, &b.shape, asIs, a.points[0] - b.points[0], result))
    return {};
  return Gap{result.distance - first.radius - second.radius, FromBullet(result.normal)};
}

}  // namespace

Extent Convex::Bounds() const {
  Extent bounds{points[0], points[0]};
  for (int i = 1; i < count; ++i) bounds = {glm::min(bounds.min, points[i]), glm::max(bounds.max, points[i])};
  return bounds.Grown(radius);
}

bool Convex::Touches(const Convex& other) const {
  if (!Bounds().Grown(kSkin).Meets(other.Bounds())) return false;
  const std::optional<Gap> gap = Measure(*this, Vec3(0), other);
  return !gap || gap->width <= kSkin;
}

// Advances to the plane that separates the two, again and again, so nothing is too thin to be met.
std::optional<Convex::Impact> Convex::Sweep(Vec3 motion, const Convex& obstacle) const {
  std::optional<Impact> impact;
  float share = 0;
  for (int i = 0; i < kMostAdvances; ++i) {
    const std::optional<Gap> gap = Measure(*this, motion * share, obstacle);
    if (!gap) break;
    const float closing = -glm::dot(motion, gap->normal);
    const bool staysClear = gap->width - closing * (1 - share) > kRestingGap;
    if (staysClear || closing <= kGrazingSlope * glm::length(motion)) return {};
    share += std::max(gap->width - kRestingGap, 0.f) / closing;
    impact = {share, gap->normal};
    if (gap->width <= kSkin) break;
  }
  return impact;
}

}  // namespace engine
