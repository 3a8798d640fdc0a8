#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/gpu/VertexArray.h"

namespace engine {

/// Triangles from a model, in the engine's space. Seen from outside, a triangle's corners run clockwise: the
/// cross product of its first two edges points outwards.
class Mesh {
 public:
  static constexpr size_t kMostJoints = 64;

  struct Vertex {
    Vec3 position;
    Vec2 uv;
    Vec4 color{1};
    Vec3 normal;
    Vec4 joints;
    Vec4 weights{1, 0, 0, 0};
  };

  /// What one draw call draws.
  struct Part {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    /// A place in Materials().
    size_t material = 0;
    mutable VertexArray uploaded;

    /// Uploads it at first use.
    void Bind() const;
  };

  struct Level {
    /// It is drawn while the model fills less than this share of the picture's height.
    float below = kUnlimited;
    std::vector<Part> parts;
  };

  struct Joint {
    Mat4 meshToJoint;
    /// Round the vertices that it moves, in its own space.
    Bounds reach;
  };

  /// The path is a model's, followed by "#" and the mesh's name; without that, the model's first mesh.
  static Asset<Mesh> Read(const std::string& path);

  /// The finest level comes first. Throws when an index or a joint is out of range.
  Mesh(std::vector<Level> levels, std::vector<Material> materials,
       const std::vector<Mat4>& meshToJoints = {});

  /// Of the finest level, all parts together. Only collisions ask for them, so they are gathered at the first
  /// call.
  const std::vector<Vec3>& Positions() const;
  const std::vector<uint32_t>& Indices() const;
  const Bounds& Extent() const { return extent_; }

  const Level& LevelFor(float shareOfPicture) const;
  const std::vector<Material>& Materials() const { return materials_; }
  /// Empty without a skin.
  const std::vector<Joint>& Joints() const { return joints_; }
  /// About the memory that its vertices and indices hold, here and in the graphics library's hands.
  size_t GeometryBytes() const;
  /// With its textures.
  size_t Bytes() const;
  /// Adds its textures to `textures`.
  void CollectTextures(std::set<const Texture*>& textures) const;

 private:
  void Check(const Part& part) const;
  void Measure(const Part& part);
  void Gather() const;

  std::vector<Level> levels_;
  std::vector<Material> materials_;
  std::vector<Joint> joints_;
  mutable std::vector<Vec3> positions_;
  mutable std::vector<uint32_t> indices_;
  mutable bool gathered_ = false;
  Bounds extent_;
};

}  // namespace engine
