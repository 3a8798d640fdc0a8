#pragma once

#include "forge/kit/Mesh.h"

namespace forge::kit {

struct AtlasEntry {
  Mesh* mesh;
  /// Texels per unit, relative to the other entries'.
  float density = 1;
};

/// Gives every triangle of the meshes a place of its own in one square texture, splitting vertices at the
/// seams. Returns the texels per unit at density 1. Throws when even tiny pieces do not fit.
float Unwrap(const std::vector<AtlasEntry>& entries, int textureSize);

}  // namespace forge::kit
