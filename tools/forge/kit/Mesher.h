#pragma once

#include "forge/kit/Mesh.h"
#include "forge/kit/Sculpture.h"

namespace forge::kit {

/// The sculpture's surface as a dense closed mesh without normals. Features thinner than about one and a
/// half `cell`s break up; the cost grows with the surface measured in cells.
Mesh Polygonise(const Sculpture& sculpture, float cell);

/// Gives each vertex to the bones of the shapes nearest to it; joints bend over about `softness`.
Mesh Skinned(const Mesh& mesh, const Sculpture& sculpture, float softness);

}  // namespace forge::kit
