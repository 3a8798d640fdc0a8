/*
 * Builds and reworks indexed triangle meshes. Append and AddFace change the mesh in place, while
 * the other operations return a changed copy. Those that give a corner values depending on its
 * triangle first split the mesh with Unwelded, then set the values and let Compacted merge
 * whatever came out equal.
 */
#include "forge/kit/Mesh.h"

#include <meshoptimizer.h>

#include <map>
#include <tuple>

namespace forge::kit {

Vec3 Mesh::AreaNormal(int triangle) const {
  const Vec3 first = Corner(triangle, 0).position;
  // Its length serves as a weight in Smoothed, and zero marks a flat triangle in Compacted.
  return glm::cross(Corner(triangle, 1).position - first, Corner(triangle, 2).position - first);
}

Bounds Mesh::Extent() const {
  Bounds extent;
  for (const Vertex& vertex : vertices) extent.Include(vertex.position);
  return extent;
}

Mesh& Mesh::Append(const Mesh& other) {
  // The indices go first, while vertices.size() is still the offset that the new ones need.
  for (const uint32_t index : other.indices) indices.push_back(index + vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  return *this;
}

Mesh& Mesh::AddFace(const std::vector<Vec3>& corners) {
  const uint32_t first = vertices.size();
  Vec3 normal(0);
  for (uint32_t i = 2; i < corners.size(); ++i) {
    // Fans out from the first corner, so five corners give three triangles. Summing the cross
    // products weighs them by area, so a sliver among them hardly sways the normal.
    normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    indices.insert(indices.end(), {first, first + i - 1, first + i});
  }
  for (const Vec3& corner : corners)
    vertices.push_back({corner, normal == Vec3(0) ? kUp : glm::normalize(normal)});
  return *this;
}

Mesh Mesh::Placed(Vec3 position, Quat rotation, Vec3 scale) const {
  Mesh placed = Changed([&](Vertex& vertex) {
    vertex.position = position + rotation * (vertex.position * scale);
    // Normals are divided by the scale to stay square to the surface: stretching x by 2 turns (1,
    // 1, 0) towards (0.5, 1, 0). No part of the scale may be 0.
    vertex.normal = rotation * Normalized(vertex.normal / scale);
  });
  // An odd number of negative factors turns triangles inside out, so two corners are swapped back.
  // Two negatives amount to a half turn and need nothing.
  if (scale.x * scale.y * scale.z < 0) {
    for (size_t i = 0; i < indices.size(); i += 3) std::swap(placed.indices[i + 1], placed.indices[i + 2]);
  }
  return placed;
}

Mesh Mesh::Changed(const std::function<void(Vertex&)>& change) const {
  Mesh changed = *this;
  for (Vertex& vertex : changed.vertices) change(vertex);
  return changed;
}

Mesh Mesh::Tinted(Vec3 color) const {
  return Changed([color](Vertex& vertex) { vertex.color *= Vec4(color, 1); });
}

Mesh Mesh::BoundTo(int bone) const {
  return Changed([bone](Vertex& vertex) {
    vertex.bones = {bone, 0, 0, 0};
    vertex.weights = {1, 0, 0, 0};
  });
}

Mesh Mesh::Smoothed(float creaseDegrees) const {
  Mesh smooth = Unwelded();
  std::map<std::tuple<float, float, float>, std::vector<int>> cornersAt;
  std::vector<Vec3> faces;
  for (int corner = 0; corner < std::ssize(smooth.vertices); ++corner) {
    // Unwelded keeps the triangles' order, so corner / 3 is the triangle in this mesh too.
    const Vec3 position = smooth.vertices[corner].position, face = AreaNormal(corner / 3);
    faces.push_back(face);
    // Corners meet only where their positions are exactly equal. Flat triangles have no direction
    // to compare and are left out.
    if (face != Vec3(0)) cornersAt[{position.x, position.y, position.z}].push_back(corner);
  }
  // The slack absorbs rounding: at 0 degrees the limit is 0.9999, so coplanar faces still join.
  const float limit = std::cos(glm::radians(creaseDegrees)) - 1e-4f;
  for (const auto& [position, corners] : cornersAt) {
    for (const int corner : corners) {
      const Vec3 own = glm::normalize(faces[corner]);
      Vec3 sum(0);
      for (const int other : corners) {
        // Added at full length, so larger faces count for more.
        if (glm::dot(own, glm::normalize(faces[other])) >= limit) sum += faces[other];
      }
      // Faces that point opposite ways can cancel out, and the corner then keeps its own face's
      // normal.
      smooth.vertices[corner].normal = sum == Vec3(0) ? own : glm::normalize(sum);
    }
  }
  return smooth.Compacted();
}

Mesh Mesh::BoxMapped(float tileSize) const {
  Mesh mapped = Unwelded();
  for (int corner = 0; corner < std::ssize(mapped.vertices); ++corner) {
    const Vec3 facing = glm::abs(AreaNormal(corner / 3));
    const Vec3 p = mapped.vertices[corner].position / tileSize;
    // Ties go to y first and then to z. V is negated because it runs down the texture: with tiles
    // of 2, a point at x = 3, y = 1 on a wall facing z gets (1.5, -0.5).
    mapped.vertices[corner].uv = facing.y >= std::max(facing.x, facing.z) ? Vec2(p.x, -p.z)
                                 : facing.x > facing.z                    ? Vec2(p.z, -p.y)
                                                                          : Vec2(p.x, -p.y);
  }
  return mapped.Compacted();
}

Mesh Mesh::Unwelded() const {
  Mesh loose;
  for (const uint32_t index : indices) {
    loose.indices.push_back(loose.vertices.size());
    loose.vertices.push_back(vertices[index]);
  }
  return loose;
}

Mesh Mesh::Compacted() const {
  Mesh compact;
  std::vector<uint32_t>& kept = compact.indices;
  for (int triangle = 0; triangle < TriangleCount(); ++triangle) {
    if (AreaNormal(triangle) == Vec3(0)) continue;
    kept.insert(kept.end(), indices.begin() + triangle * 3, indices.begin() + triangle * 3 + 3);
  }
  // Nothing is left to merge, and an empty mesh goes back.
  if (kept.empty()) return compact;
  std::vector<uint32_t> remap(vertices.size());
  // Vertices merge only when all their bytes agree, so a different normal or UV keeps a seam.
  // Numbers go only to vertices that the kept triangles use.
  compact.vertices.resize(meshopt_generateVertexRemap(remap.data(), kept.data(), kept.size(), vertices.data(),
                                                      vertices.size(), sizeof(Vertex)));
  meshopt_remapIndexBuffer(kept.data(), kept.data(), kept.size(), remap.data());
  meshopt_remapVertexBuffer(compact.vertices.data(), vertices.data(), vertices.size(), sizeof(Vertex),
                            remap.data());
  meshopt_optimizeVertexCache(kept.data(), kept.data(), kept.size(), compact.vertices.size());
  return compact;
}

Mesh Mesh::Simplified(int triangles) const {
  if (TriangleCount() <= triangles) return *this;
  // A limit this loose leaves the triangle count to decide when to stop.
  constexpr float kAnyError = 1;
  Mesh simple = *this;
  // Starts from a full copy because meshoptimizer needs room for all the old indices while it
  // works.
  simple.indices.resize(meshopt_simplify(simple.indices.data(), indices.data(), indices.size(),
                                         &vertices[0].position.x, vertices.size(), sizeof(Vertex),
                                         triangles * 3, kAnyError, 0, nullptr));
  return simple.Compacted();
}

}  // namespace forge::kit
