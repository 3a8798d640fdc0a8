#pragma once

#include <optional>

#include "forge/fields/baking/Face.h"

namespace forge::fields {

/// Finds what rays meet among faces, which must outlive it.
class Tracer {
 public:
  struct Hit {
    const Face* face;
    float distance;
  };

  /// Takes the faces of this kind only. Rays pass through the holes in lace.
  Tracer(const std::vector<Face>& faces, Finish::Kind kind);

  std::optional<Hit> Nearest(Vec3 from, Vec3 direction, float reach) const;
  bool Blocks(Vec3 from, Vec3 direction, float reach) const;

 private:
  struct Triangle {
    Vec3 corner, first, second;
    const Face* face;

    Bounds Extent() const;
    /// Negative for a miss.
    float Distance(Vec3 from, Vec3 direction) const;
  };
  /// A branch has no triangles; its children follow it, and `next` is the node after all of them.
  struct Node {
    Bounds bounds;
    int begin = 0, end = 0, next = 0;
  };

  void Grow(int begin, int end);
  /// Reorders the triangles, and returns where they are best divided.
  int Divide(int begin, int end);
  std::optional<Hit> Search(Vec3 from, Vec3 direction, float reach, bool any) const;

  std::vector<Triangle> triangles_;
  std::vector<Node> nodes_;
};

}  // namespace forge::fields
