/*
 * Holds a model's triangles at several levels of detail and answers what drawing, collisions and
 * memory counts ask of them. The constructor checks the parts of every level before it measures
 * the finest, since measuring uses the vertices' joint numbers as places in the joint list.
 * Uploads and the gathered collision arrays wait for their first use and sit in mutable members,
 * so that they work on a const mesh.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/render/Model.h"

namespace engine {

void Mesh::Part::Bind() const {
  // Each pair is a number of floats and their offset, so it must change along with Vertex.
  // Vertices that change after the first call are not uploaded again.
  if (!uploaded) {
    uploaded = VertexArray(sizeof(Vertex), {{3, offsetof(Vertex, position)},
                                            {2, offsetof(Vertex, uv)},
                                            {4, offsetof(Vertex, color)},
                                            {3, offsetof(Vertex, normal)},
                                            {4, offsetof(Vertex, joints)},
                                            {4, offsetof(Vertex, weights)}});
    uploaded.SetVertices(std::as_bytes(std::span(vertices)), false);
    uploaded.SetIndices(indices);
  }
  uploaded.Bind();
}

Asset<Mesh> Mesh::Read(const std::string& path) {
  // "tank#turret" loads "tank" and looks for "turret". Without a mark, substr takes the whole
  // path, and the empty name finds the first mesh.
  const size_t mark = path.find('#');
  const Asset<Model> model = Resources::Load<Model>(path.substr(0, mark));
  return model ? model->FindMesh(mark == std::string::npos ? "" : path.substr(mark + 1)) : nullptr;
}

Mesh::Mesh(std::vector<Level> levels, std::vector<Material> materials, const std::vector<Mat4>& meshToJoints)
    : levels_(std::move(levels)), materials_(std::move(materials)) {
  if (meshToJoints.size() > kMostJoints) throw std::runtime_error("a skin has more than 64 joints");
  for (const Mat4& matrix : meshToJoints) joints_.push_back({matrix});
  for (const Level& level : levels_) {
    for (const Part& part : level.parts) Check(part);
  }
  // `at` throws when there are no levels, so LevelFor can rely on a first one.
  for (const Part& part : levels_.at(0).parts) Measure(part);
}

void Mesh::Check(const Part& part) const {
  const auto isVertex = [&](uint32_t index) { return index < part.vertices.size(); };
  if (!std::ranges::all_of(part.indices, isVertex)) throw std::runtime_error("an index names no vertex");
  if (joints_.empty()) return;
  for (const Vertex& vertex : part.vertices) {
    for (int i = 0; i < 4; ++i) {
      // Joint numbers are stored as floats. All four are checked, even those of weight 0, because
      // Measure looks up the joint before it looks at the weight.
      const bool known = vertex.joints[i] >= 0 && vertex.joints[i] < static_cast<float>(joints_.size());
      if (!known) throw std::runtime_error("a vertex names a joint that its skin lacks");
    }
  }
}

void Mesh::Measure(const Part& part) {
  for (const Vertex& vertex : part.vertices) {
    extent_.Include(vertex.position);
    for (int i = 0; i < 4 && !joints_.empty(); ++i) {
      Joint& joint = joints_[static_cast<size_t>(vertex.joints[i])];
      // Kept in the joint's space, the box can later follow the bone without a look at the
      // vertices.
      if (vertex.weights[i] > 0) joint.reach.Include(Vec3(joint.meshToJoint * Vec4(vertex.position, 1)));
    }
  }
}

const std::vector<Vec3>& Mesh::Positions() const {
  Gather();
  return positions_;
}

const std::vector<uint32_t>& Mesh::Indices() const {
  Gather();
  return indices_;
}

void Mesh::Gather() const {
  if (std::exchange(gathered_, true)) return;
  size_t vertices = 0, indices = 0;
  for (const Part& part : levels_.at(0).parts) {
    vertices += part.vertices.size();
    indices += part.indices.size();
  }
  positions_.reserve(vertices);
  indices_.reserve(indices);
  for (const Part& part : levels_.at(0).parts) {
    // The indices go first, while the size of `positions_` still counts only the parts before:
    // after a part of 100 vertices, index 3 becomes 103.
    for (const uint32_t index : part.indices) indices_.push_back(positions_.size() + index);
    for (const Vertex& vertex : part.vertices) positions_.push_back(vertex.position);
  }
}

size_t Mesh::GeometryBytes() const {
  size_t bytes = 0;
  for (const Level& level : levels_) {
    for (const Part& part : level.parts) {
      bytes += part.vertices.size() * sizeof(Vertex) + part.indices.size() * sizeof(uint32_t);
    }
  }
  // The graphics library keeps a copy of what has been drawn.
  return 2 * bytes + positions_.size() * sizeof(Vec3) + indices_.size() * sizeof(uint32_t);
}

void Mesh::CollectTextures(std::set<const Texture*>& textures) const {
  for (const Material& material : materials_) {
    for (const Texture* texture : {material.texture.get(), material.glowTexture.get()}) {
      if (texture) textures.insert(texture);
    }
  }
}

size_t Mesh::Bytes() const {
  std::set<const Texture*> textures;
  CollectTextures(textures);
  size_t bytes = GeometryBytes();
  for (const Texture* texture : textures) bytes += texture->Bytes();
  return bytes;
}

const Mesh::Level& Mesh::LevelFor(float shareOfPicture) const {
  const Level* chosen = &levels_.front();
  for (const Level& level : levels_) {
    // Takes the smallest limit that is still above the share. With limits of unlimited, 0.3 and
    // 0.1, a share of 0.2 picks 0.3 and one of 0.05 picks 0.1. A share that is below no limit
    // keeps the first level.
    if (shareOfPicture < level.below && level.below < chosen->below) chosen = &level;
  }
  return *chosen;
}

}  // namespace engine
