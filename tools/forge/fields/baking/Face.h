#pragma once

#include <memory>

#include "forge/fields/baking/Finish.h"
#include "forge/kit/Mesh.h"

namespace forge::fields {

/// A position, a rotation and an even scale.
struct Frame {
  Vec3 position;
  Quat rotation;
  float scale = 1;

  Vec3 ToWorld(Vec3 point) const { return position + rotation * point * scale; }
  Vec3 ToLocal(Vec3 point) const { return glm::conjugate(rotation) * (point - position) / scale; }
};

/// The triangles of one mesh that lie in one plane. Each face gets a rectangle of texels to itself.
struct Face {
  /// The mesh is in the frame's space.
  Face(const Mesh& flat, const Frame& frame);

  /// Places on the face are measured along `right` and `up` from `corner`.
  Vec2 PlaceOf(Vec3 point) const { return {glm::dot(point - corner, right), glm::dot(point - corner, up)}; }
  Vec3 PointAt(Vec2 place) const { return corner + right * place.x + up * place.y; }
  Vec3 Center() const { return PointAt(size / 2.f); }
  /// The point on its triangles that is nearest to a place, roughly, with the smooth normal there.
  Vertex Nearest(Vec2 place) const;
  Look LookAt(Vec2 place, Vec2 blur) const;

  /// In the site's space.
  Mesh mesh;
  Vec3 normal, corner, right, up;
  Vec2 size;
  Frame frame;
  std::shared_ptr<const Finish> finish;
  float chance = 0;
  /// The moving part that it belongs to, or -1.
  int part = -1;
  bool collides = true;
};

/// Groups a mesh's triangles by their planes.
std::vector<Mesh> SplitIntoPlanes(const Mesh& mesh);

}  // namespace forge::fields
