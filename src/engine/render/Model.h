#pragma once

#include <vector>

#include "engine/animation/Clip.h"
#include "engine/scene/Resources.h"

namespace engine {

class Object;

/// A .glb resource: nodes, meshes, skins and clips.
class Model {
 public:
  static Asset<Model> Read(const std::string& path);

  /// Adds the model's nodes, with their renderers, as children of `parent`.
  void Build(Object& parent) const;
  const std::vector<Clip>& Clips() const;
};

}  // namespace engine
