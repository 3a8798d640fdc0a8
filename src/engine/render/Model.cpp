/*
 * Reads a model, measures its height at rest if it has a skin, and builds objects and renderers
 * from its nodes. Measure and Build both go through the nodes in order and look up a parent's
 * result by its place, which works only because parents come first.
 */
#include "engine/render/Model.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <set>

#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelReader.h"
#include "engine/scene/Object.h"

namespace engine {

Asset<Model> Model::Read(const std::string& path) {
  // A missing file gives an empty asset, while one that cannot be read as a model throws an error
  // that names it.
  const std::optional<std::filesystem::path> file = Resources::Locate(path, ".glb");
  if (!file) return {};
  const std::string bytes = ReadFile(*file);
  try {
    auto model = std::make_shared<Model>(ModelReader(path, bytes, *file).Read());
    model->Measure();
    return model;
  } catch (const std::exception& error) {
    throw ContentError(path + ".glb: " + error.what());
  }
}

void Model::Measure() {
  // Without bones the height stays 0, and Build then sets no body on the renderers.
  if (std::ranges::all_of(nodes_, [](const Node& node) { return node.bones.empty(); })) return;
  std::vector<Mat4> toModel;
  for (const Node& node : nodes_) {
    const Mat4 placed = glm::translate(node.parent ? toModel[*node.parent] : Mat4(1), node.position);
    toModel.push_back(glm::scale(placed * glm::mat4_cast(node.rotation), node.scale));
  }
  Bounds bounds;
  for (size_t i = 0; i < nodes_.size(); ++i) {
    const Node& node = nodes_[i];
    if (!node.mesh) continue;
    // A skinned mesh is placed by its first bone alone, from mesh to joint to model, and its
    // node's own place does not count. At rest one joint can stand for the others.
    const Mat4 pose =
        node.bones.empty() ? toModel[i] : toModel[node.bones[0]] * node.mesh->Joints()[0].meshToJoint;
    bounds.Include(node.mesh->Extent().Transformed(pose));
  }
  bodyHeight_ = bounds.Size().y;
}

void Model::Build(Object& parent) const {
  std::vector<Ref<Object>> objects;
  for (const Node& node : nodes_) {
    Object& object =
        *objects.emplace_back(Object::Create(node.name, node.parent ? objects[*node.parent] : parent));
    object.SetLayer(parent.Layer());
    object.SetLocalPosition(node.position);
    object.SetLocalRotation(node.rotation);
    object.SetLocalScale(node.scale);
  }
  // Renderers need a second pass, since a bone may come later in the list than the mesh that it
  // bends.
  for (size_t i = 0; i < nodes_.size(); ++i) {
    const Node& node = nodes_[i];
    if (!node.mesh) continue;
    Ref<MeshRenderer> renderer;
    if (node.bones.empty()) {
      renderer = objects[i]->Add<MeshRenderer>();
    } else {
      const Ref<SkinnedMeshRenderer> skinned = objects[i]->Add<SkinnedMeshRenderer>();
      for (const size_t bone : node.bones) skinned->bones.push_back(objects[bone]);
      renderer = skinned;
    }
    renderer->mesh = node.mesh;
    renderer->materials = node.mesh->Materials();
    // The height is in the parent's units, so the renderer multiplies it by the parent's world
    // scale.
    if (bodyHeight_ > 0) renderer->body = parent;
    renderer->bodyHeight = bodyHeight_;
  }
}

size_t Model::Bytes() const {
  std::set<const Mesh*> meshes;
  std::set<const Texture*> textures;
  for (const Node& node : nodes_) {
    // `second` is true only when the mesh is new to the set, so nodes that share a mesh count it
    // once. Textures shared between meshes are counted once too.
    if (node.mesh && meshes.insert(node.mesh.get()).second) node.mesh->CollectTextures(textures);
  }
  size_t bytes = 0;
  for (const Mesh* mesh : meshes) bytes += mesh->GeometryBytes();
  for (const Texture* texture : textures) bytes += texture->Bytes();
  return bytes;
}

Asset<Mesh> Model::FindMesh(std::string_view name) const {
  // Nodes without a mesh are passed over, even for an empty name. Of several meshes with the same
  // name, the first in node order wins.
  const auto found = std::ranges::find_if(
      nodes_, [&](const Node& node) { return node.mesh && (name.empty() || node.meshName == name); });
  return found == nodes_.end() ? nullptr : found->mesh;
}

}  // namespace engine
