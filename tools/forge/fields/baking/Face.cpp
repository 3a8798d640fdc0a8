/*
 * Cuts a mesh into flat pieces and gives each a close-fitting rectangle in its plane, so that it
 * can be painted as a grid. SplitIntoPlanes makes the pieces, and the Face constructor moves one
 * into the site's space and fixes its axes, corner and size. Nearest and LookAt then take places
 * on that rectangle. LookAt also needs `finish`, which the constructor leaves empty.
 */
#include "forge/fields/baking/Face.h"

#include <algorithm>

#include "forge/fields/baking/Site.h"

namespace forge::fields {
namespace {

engine::Rect Span(const Mesh& mesh, Vec3 right, Vec3 up) {
  engine::Rect span{Vec2(Bounds::kHuge), Vec2(-Bounds::kHuge)};
  for (const Vertex& vertex : mesh.vertices) {
    const Vec2 place(glm::dot(vertex.position, right), glm::dot(vertex.position, up));
    span = {glm::min(span.min, place), glm::max(span.max, place)};
  }
  return span;
}

/// Level, unless following one of the edges makes for a clearly smaller rectangle.
Vec3 ChooseRight(const Mesh& mesh, Vec3 normal, Vec3 level) {
  // An edge has to save over 5% of the area: a 4 by 1 plank tilted by 45 degrees needs 12.5 when
  // level and 4 along its edge, so it turns.
  constexpr float kWorthTurning = 0.95f;
  const auto area = [&](Vec3 right) {
    const Vec2 size = Span(mesh, right, glm::cross(right, normal)).Size();
    return size.x * size.y;
  };
  Vec3 best = level;
  float least = area(level) * kWorthTurning;
  for (int i = 0; i < std::ssize(mesh.indices); ++i) {
    const Vec3 edge =
        glm::normalize(mesh.Corner(i / 3, (i + 1) % 3).position - mesh.Corner(i / 3, i % 3).position);
    if (area(edge) < least) least = area(best = edge);
  }
  return best;
}

}  // namespace

Face::Face(const Mesh& flat, const Frame& frame)
    : mesh(flat.Placed(frame.position, frame.rotation, Vec3(frame.scale))), frame(frame) {
  // Found before the rotation, so that level means level to the builder, however it is tilted. A
  // floor has no level direction of its own, since its cross product with kUp vanishes.
  const Vec3 facing = glm::normalize(flat.AreaNormal(0));
  const Vec3 level = std::abs(facing.y) > 0.999f ? kRight : glm::normalize(glm::cross(facing, kUp));
  normal = frame.rotation * facing;
  right = ChooseRight(mesh, normal, frame.rotation * level);
  up = glm::cross(right, normal);
  const engine::Rect span = Span(mesh, right, up);
  corner = right * span.min.x + up * span.min.y + normal * glm::dot(normal, mesh.vertices[0].position);
  size = span.Size();
}

Vertex Face::Nearest(Vec2 place) const {
  const Vec3 point = PointAt(place);
  Vertex nearest;
  float least = Bounds::kHuge;
  for (int triangle = 0; triangle < mesh.TriangleCount() && least > 1e-4f; ++triangle) {
    const Vertex &a = mesh.Corner(triangle, 0), &b = mesh.Corner(triangle, 1), &c = mesh.Corner(triangle, 2);
    const auto share = [&](const Vertex& from, const Vertex& to) {
      // Twice the signed area opposite one corner. Raising negatives to almost zero pulls an
      // outside point to the triangle's rim: shares of -0.2, 0.7 and 0.5 become about 0, 0.58 and
      // 0.42.
      return std::max(glm::dot(glm::cross(from.position - point, to.position - point), normal), 1e-9f);
    };
    Vec3 shares(share(b, c), share(c, a), share(a, b));
    shares /= shares.x + shares.y + shares.z;
    const Vec3 position = a.position * shares.x + b.position * shares.y + c.position * shares.z;
    const float miss = glm::dot(position - point, position - point);
    if (miss >= least) continue;
    least = miss;
    nearest = {position, Normalized(a.normal * shares.x + b.normal * shares.y + c.normal * shares.z)};
  }
  return nearest;
}

Look Face::LookAt(Vec2 place, Vec2 blur) const {
  const Vec3 point = PointAt(place);
  const Vec3 sight = point - kEye, facing = glm::conjugate(frame.rotation) * normal;
  // The added 1 keeps the slant finite when the face is seen edge on.
  const Vec2 slant =
      Vec2(glm::dot(sight, right), glm::dot(sight, up)) / (std::abs(glm::dot(sight, normal)) + 1);
  return finish->look({point, frame.ToLocal(point), facing, place, size, blur, chance, slant});
}

std::vector<Mesh> SplitIntoPlanes(const Mesh& mesh) {
  constexpr float kSliver = 1e-4f, kParallel = 0.9999f, kApart = 0.02f;
  std::vector<Mesh> planes;
  std::vector<Vec3> normals;
  for (int triangle = 0; triangle < mesh.TriangleCount(); ++triangle) {
    if (glm::length(mesh.AreaNormal(triangle)) < kSliver) continue;
    const Vec3 normal = glm::normalize(mesh.AreaNormal(triangle)), point = mesh.Corner(triangle, 0).position;
    // Compares with the first triangle of each group, so that a gentle curve cannot creep into one
    // plane. Coplanar triangles join even when they do not touch, but not when they face opposite
    // ways.
    const auto holds = [&](size_t i) {
      return glm::dot(normal, normals[i]) > kParallel &&
             std::abs(glm::dot(normal, planes[i].vertices[0].position - point)) < kApart;
    };
    size_t plane = 0;
    while (plane < planes.size() && !holds(plane)) ++plane;
    if (plane == planes.size()) planes.emplace_back(), normals.push_back(normal);
    for (int corner = 0; corner < 3; ++corner) {
      planes[plane].indices.push_back(planes[plane].vertices.size());
      planes[plane].vertices.push_back(mesh.Corner(triangle, corner));
    }
  }
  return planes;
}

}  // namespace forge::fields
