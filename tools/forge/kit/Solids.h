#pragma once

#include "forge/kit/Mesh.h"
#include "forge/kit/Shape.h"

// Meshes made face by face, for what must be exact and cheap: walls, roofs, poles, ground. They come with
// normals but no texture coordinates, unless stated.
namespace forge::kit {

/// With a `chamfer` its edges are cut off, and it has 44 triangles instead of 12.
Mesh BoxMesh(Vec3 center, Vec3 half, float chamfer = 0);
/// An outline of points (x, y), concave or not and in either order, drawn out along z.
Mesh ExtrudedMesh(std::vector<Vec2> outline, float fromZ, float toZ);
/// A profile of points (radius, y) from the bottom up, spun about the y axis. A radius of 0 closes an end.
Mesh LatheMesh(const std::vector<Vec2>& profile, int sides, float creaseDegrees = 50);
/// A tube with closed ends: pipes, cables, branches.
Mesh TubeMesh(const std::vector<Knot>& knots, int sides);
/// A smooth sheet through `place(uv)`, with uv from 0 to 1 as its texture coordinates. Its front is the
/// side from which u runs right and v down.
Mesh GridMesh(int columns, int rows, const std::function<Vec3(Vec2)>& place);

}  // namespace forge::kit
