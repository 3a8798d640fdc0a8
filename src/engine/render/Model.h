#pragma once

#include <vector>

#include "engine/animation/Clip.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Resources.h"

namespace engine {

class Object;

/// A .glb resource: nodes, meshes, skins and clips.
class Model {
 public:
  static constexpr char kExtension[] = ".glb";

  static Asset<Model> Read(const std::string& path);

  /// Adds the model's nodes, with their renderers, as children of `parent`.
  void Build(Object& parent) const;
  const std::vector<Clip>& Clips() const { return clips_; }
  /// Empty when it has none of this name; an empty name finds the first.
  Asset<Mesh> FindMesh(std::string_view name) const;
  /// About the memory that its meshes and their textures hold.
  size_t Bytes() const;

 private:
  friend class ModelReader;

  /// Nodes name each other by their place in the list, where parents come first.
  struct Node {
    std::string name;
    std::optional<size_t> parent;
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    Asset<Mesh> mesh;
    std::string meshName;
    std::vector<size_t> bones;
  };

  void Measure();

  std::vector<Node> nodes_;
  std::vector<Clip> clips_;
  /// At rest; 0 for a model without a skin, whose meshes each choose their own level of detail.
  float bodyHeight_ = 0;
};

}  // namespace engine
