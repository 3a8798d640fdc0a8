/*
 * Supplies what shapes share: a bounding ball, a ball test built on AnyPiece, and a box from which
 * the default triangles are made. All of it is worked out from the centre, half size and reach
 * under the world matrix of the call.
 */
#include "engine/physics/Shape.h"

namespace engine {

Ball Shape::Bounds(const Mat4& world) const {
  // No direction is stretched by more than this bound, even where unevenly scaled parents shear the axes.
  const Vec3 x = world[0], y = world[1], z = world[2];
  // With perpendicular axes this is 0 and the bound is the longest scale. For axes (1,0,0),
  // (1,1,0) and (0,0,1) it is 1, and √(2 + 1) = 1.73 covers the true stretch of about 1.62.
  const float shear = std::abs(glm::dot(x, y)) + std::abs(glm::dot(y, z)) + std::abs(glm::dot(z, x));
  const float longest = std::max(glm::dot(x, x), std::max(glm::dot(y, y), glm::dot(z, z)));
  return {world * Vec4(center_, 1), reach_ * std::sqrt(longest + shear)};
}

bool Shape::Touches(const Mat4& world, const Ball& ball) const {
  const Convex sphere{{ball.center}, 1, ball.radius};
  return AnyPiece(world, sphere.Bounds(), [&](const Convex& piece) { return sphere.Touches(piece); });
}

void Shape::AddTriangles(const Mat4& world, std::vector<Vec3>& corners) const {
  // Each row walks round one face, all in the same sense seen from outside, so that the triangles
  // face alike.
  static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                       {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
  const Convex box = Box(world);
  for (const auto& face : kFaces) {
    for (const int i : {0, 1, 2, 0, 2, 3}) corners.push_back(box.points[face[i]]);
  }
}

Convex Shape::Box(const Mat4& world) const {
  Convex box{.count = 8};
  for (int i = 0; i < box.count; ++i) {
    const Vec3 side(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    box.points[i] = world * Vec4(center_ + halfSize_ * side, 1);
  }
  return box;
}

}  // namespace engine
