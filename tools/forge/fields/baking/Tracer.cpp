/*
 * Builds a tree of boxes over the triangles of one kind of face, and walks it to find what a ray
 * meets. The constructor gathers the triangles, then `Grow` adds nodes depth first while `Divide`
 * orders the triangles and picks each split. The nodes lie in one flat list, so `Search` needs no
 * stack: it steps forwards through them, and jumps by `next` past a box that the ray misses.
 */
#include "forge/fields/baking/Tracer.h"

#include <algorithm>

namespace forge::fields {
namespace {

constexpr int kLeafTriangles = 4;

// Half the box's surface, which is enough because costs are only compared with each other.
float Surface(const Bounds& bounds) {
  const Vec3 size = bounds.Size();
  return size.x * size.y + size.y * size.z + size.z * size.x;
}

bool IsHole(const Face& face, Vec3 point) {
  return face.finish->kind != Finish::kSolid && face.LookAt(face.PlaceOf(point), Vec2(0.3f)).cover < 0.5f;
}

}  // namespace

Bounds Tracer::Triangle::Extent() const {
  Bounds extent;
  for (const Vec3& point : {corner, corner + first, corner + second}) extent.Include(point);
  return extent;
}

// For a corner at the origin with edges (1, 0, 0) and (0, 1, 0), a ray from (0.25, 0.25, -2) along
// +z gives u = v = 0.25 and distance 2. The distance counts lengths of `direction`.
float Tracer::Triangle::Distance(Vec3 from, Vec3 direction) const {
  const Vec3 across = glm::cross(direction, second), offset = from - corner;
  const float inverse = 1 / glm::dot(first, across), u = glm::dot(offset, across) * inverse;
  // Negated so that a NaN, which a ray parallel to the triangle can give, is a miss too.
  if (!(u >= 0 && u <= 1)) return -1;
  const Vec3 along = glm::cross(offset, first);
  const float v = glm::dot(direction, along) * inverse;
  return v >= 0 && u + v <= 1 ? glm::dot(second, along) * inverse : -1;
}

Tracer::Tracer(const std::vector<Face>& faces, Finish::Kind kind) {
  for (const Face& face : faces) {
    for (int i = 0; face.finish->kind == kind && i < face.mesh.TriangleCount(); ++i) {
      const Vec3 corner = face.mesh.Corner(i, 0).position;
      triangles_.push_back({corner, face.mesh.Corner(i, 1).position - corner,
                            face.mesh.Corner(i, 2).position - corner, &face});
    }
  }
  if (!triangles_.empty()) Grow(0, triangles_.size());
}

void Tracer::Grow(int begin, int end) {
  // An index rather than a reference, since the recursive calls add nodes and can move the list.
  const size_t index = nodes_.size();
  Bounds bounds;
  for (int i = begin; i < end; ++i) bounds = bounds.With(triangles_[i].Extent());
  nodes_.push_back({bounds.Grown(0.01f)});
  if (end - begin <= kLeafTriangles) {
    nodes_[index].begin = begin, nodes_[index].end = end;
  } else {
    const int middle = Divide(begin, end);
    Grow(begin, middle);
    Grow(middle, end);
  }
  // Right only once both children are built: a root with two leaves gets 3, and the leaves get 2
  // and 3.
  nodes_[index].next = nodes_.size();
}

// Tries each cut along each axis, and takes the least sum of surface times triangle count over the
// two parts. Neither part is ever empty, so `Grow` comes to an end.
int Tracer::Divide(int begin, int end) {
  const auto sortAlong = [&](int axis) {
    std::ranges::stable_sort(
        triangles_.begin() + begin, triangles_.begin() + end, {},
        [=](const Triangle& t) { return 3 * t.corner[axis] + t.first[axis] + t.second[axis]; });
  };
  float least = engine::kUnlimited;
  int bestAxis = 0, middle = (begin + end) / 2;
  std::vector<float> costAfter(end - begin);
  for (int axis = 0; axis < 3; ++axis) {
    sortAlong(axis);
    Bounds before, after;
    for (int i = end - 1; i > begin; --i) {
      after = after.With(triangles_[i].Extent());
      costAfter[i - begin] = Surface(after) * (end - i);
    }
    for (int i = begin + 1; i < end; ++i) {
      before = before.With(triangles_[i - 1].Extent());
      const float cost = Surface(before) * (i - begin) + costAfter[i - begin];
      if (cost < least) least = cost, bestAxis = axis, middle = i;
    }
  }
  // The last trial left the triangles in z order, but `middle` counts along the best axis.
  sortAlong(bestAxis);
  return middle;
}

std::optional<Tracer::Hit> Tracer::Nearest(Vec3 from, Vec3 direction, float reach) const {
  return Search(from, direction, reach, false);
}

bool Tracer::Blocks(Vec3 from, Vec3 direction, float reach) const {
  return Search(from, direction, reach, true).has_value();
}

std::optional<Tracer::Hit> Tracer::Search(Vec3 from, Vec3 direction, float reach, bool any) const {
  const Vec3 inverse = 1.f / (direction + 1e-9f);
  std::optional<Hit> hit;
  for (size_t index = 0; index < nodes_.size();) {
    const Node& node = nodes_[index];
    const Vec3 low = (node.bounds.min - from) * inverse, high = (node.bounds.max - from) * inverse;
    const Vec3 in = glm::min(low, high), out = glm::max(low, high);
    const bool misses = std::max(std::max(in.x, in.y), std::max(in.z, 0.f)) >
                        std::min(std::min(out.x, out.y), std::min(out.z, reach));
    index = misses ? node.next : index + 1;
    for (int i = node.begin; !misses && i < node.end; ++i) {
      const Triangle& triangle = triangles_[i];
      const float distance = triangle.Distance(from, direction);
      if (distance <= 0 || distance >= reach || IsHole(*triangle.face, from + direction * distance)) continue;
      // Shortening the reach makes each later hit a nearer one, and rules out boxes farther away.
      hit = {triangle.face, reach = distance};
      if (any) return hit;
    }
  }
  return hit;
}

}  // namespace forge::fields
