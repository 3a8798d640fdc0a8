#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Material.h"

namespace engine {

/// Triangles from a model, in the engine's space.
class Mesh {
 public:
  /// The path is a model's, followed by "#" and the mesh's name; without that, the model's first mesh.
  static Asset<Mesh> Read(const std::string& path);

  /// Of the finest level, all parts together.
  const std::vector<Vec3>& Positions() const;
  const std::vector<uint32_t>& Indices() const;
};

}  // namespace engine
