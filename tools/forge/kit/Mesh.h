#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "forge/kit/Space.h"

namespace forge::kit {

struct Vertex {
  Vec3 position, normal;
  /// (0, 0) is the texture's top left.
  Vec2 uv;
  /// Multiplied into the texture; written only when some vertex is not white.
  Vec4 color{1};
  /// Bones and their shares, which add up to 1; all 0 in a rigid mesh.
  glm::ivec4 bones{0};
  Vec4 weights{0};
};

/// Triangles a, b, c whose cross(b - a, c - a) points outwards: clockwise as the player sees them.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
  const Vertex& Corner(int triangle, int corner) const { return vertices[indices[triangle * 3 + corner]]; }
  /// Outwards, and twice as long as the triangle's area.
  Vec3 AreaNormal(int triangle) const;
  Bounds Extent() const;

  Mesh& Append(const Mesh& other);
  /// A flat convex face, clockwise from outside.
  Mesh& AddFace(const std::vector<Vec3>& corners);

  /// Scaled, then turned, then moved. A negative scale mirrors it.
  Mesh Placed(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1)) const;
  Mesh Changed(const std::function<void(Vertex&)>& change) const;
  Mesh Tinted(Vec3 color) const;
  /// Wholly on one bone.
  Mesh BoundTo(int bone) const;
  /// With normals smooth across edges that bend by less than `creaseDegrees`, and split at the others.
  Mesh Smoothed(float creaseDegrees) const;
  /// With a repeating texture of `tileSize` projected along the axis that each triangle faces most.
  Mesh BoxMapped(float tileSize) const;
  /// With three vertices of its own for each triangle.
  Mesh Unwelded() const;
  /// With equal vertices merged, unused ones and flat triangles dropped, in an order that draws quickly.
  Mesh Compacted() const;
  /// With about this many triangles. Borders and seams are kept, so do this before mapping.
  Mesh Simplified(int triangles) const;
};

}  // namespace forge::kit
