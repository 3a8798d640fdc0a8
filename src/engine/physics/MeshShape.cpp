/*
 * Lets rays and box searches meet a mesh's triangles through a Bullet search tree that lies in the
 * mesh's own space. Cast and AnyPiece take their query into that space by the inverse of the
 * placement, so both give up early on a world matrix that has none. The tree reads the mesh's
 * arrays in place, so they must stay where they are for as long as the tree is used.
 */
#include "engine/physics/MeshShape.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <glm/ext/matrix_transform.hpp>

#include "engine/physics/BulletMath.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

// Keeps the normal of the closest triangle so far: the returned fraction becomes Bullet's new
// limit, and farther triangles are no longer reported.
struct NearestTriangle final : btTriangleRaycastCallback {
  using btTriangleRaycastCallback::btTriangleRaycastCallback;

  btScalar reportHit(const btVector3& faceNormal, btScalar fraction, int, int) override {
    normal = FromBullet(faceNormal);
    return fraction;
  }

  std::optional<Vec3> normal;
};

struct PieceSearch final : btTriangleCallback {
  PieceSearch(const Mat4& placement, const Shape::PieceVisitor& visit) : placement(placement), visit(visit) {}

  void processTriangle(btVector3* corners, int, int) override {
    // Bullet's callback has no way to end the search, so the remaining triangles still arrive here
    // and are skipped.
    if (ended) return;
    Convex triangle{.count = 3};
    for (int i = 0; i < triangle.count; ++i) triangle.points[i] = placement * Vec4(FromBullet(corners[i]), 1);
    ended = visit(triangle);
  }

  const Mat4& placement;
  const Shape::PieceVisitor& visit;
  bool ended = false;
};

}  // namespace

struct MeshShape::Tree {
  // Bullet only reads the mesh, but does not say so in its types.
  explicit Tree(const Mesh& mesh)
      : triangles(static_cast<int>(mesh.Indices().size() / 3),
                  reinterpret_cast<int*>(const_cast<uint32_t*>(mesh.Indices().data())), 3 * sizeof(uint32_t),
                  static_cast<int>(mesh.Positions().size()), const_cast<float*>(&mesh.Positions()[0].x),
                  sizeof(Vec3)) {}

  btTriangleIndexVertexArray triangles;
  btBvhTriangleMeshShape shape{&triangles, /*useQuantizedAabbCompression=*/true};
};

MeshShape::MeshShape(Asset<Mesh> mesh, Vec3 offset)
    : Shape({}, {}, 0), mesh_(std::move(mesh)), offset_(offset) {
  Vec3 low(kUnlimited), high(-kUnlimited);
  for (const Vec3& position : mesh_->Positions()) {
    low = glm::min(low, position);
    high = glm::max(high, position);
  }
  center_ = offset + (low + high) / 2.f;
  halfSize_ = (high - low) / 2.f;
  reach_ = glm::length(halfSize_);
}

MeshShape::~MeshShape() = default;

Mat4 MeshShape::Placement(const Mat4& world) const { return glm::translate(world, offset_); }

MeshShape::Tree& MeshShape::SearchTree() const {
  if (!tree_) tree_ = std::make_unique<Tree>(*mesh_);
  return *tree_;
}

std::optional<Shape::Hit> MeshShape::Cast(const Mat4& world, Vec3 origin, Vec3 direction,
                                          float length) const {
  if (glm::determinant(world) == 0) return {};
  const Ball bounds = Bounds(world);
  // Nothing of the mesh lies farther off than its bounds' far side. With the centre 10 away and a
  // radius of 2, a longer ray is cut to 12, which keeps its end point within reach and the hit
  // fraction fine.
  length = std::min(length, glm::distance(origin, bounds.center) + bounds.radius);
  const Mat4 toLocal = glm::inverse(Placement(world));
  NearestTriangle nearest(ToBullet(toLocal * Vec4(origin, 1)),
                          ToBullet(toLocal * Vec4(origin + direction * length, 1)));
  SearchTree().shape.performRaycast(&nearest, nearest.m_from, nearest.m_to);
  if (!nearest.normal) return {};
  // The fraction is the same in both spaces, because the mapping is affine. Multiplying the normal
  // from the left applies the inverse transpose, which keeps it perpendicular under uneven scale.
  return Hit{nearest.m_hitFraction * length, glm::normalize(*nearest.normal * glm::mat3(toLocal))};
}

bool MeshShape::AnyPiece(const Mat4& world, const Extent& near, const PieceVisitor& visit) const {
  if (glm::determinant(world) == 0) return false;
  const Mat4 placement = Placement(world), toLocal = glm::inverse(placement);
  const Vec3 center = toLocal * Vec4((near.min + near.max) / 2.f, 1);
  Vec3 half;
  // Finds the local box that encloses the search box. Half sizes of 1 under a turn of 45 degrees
  // about y become about 1.41, 1 and 1.41, so triangles just outside the search box may be visited
  // too.
  for (int axis = 0; axis < 3; ++axis)
    half += glm::abs(Vec3(toLocal[axis])) * (near.max - near.min)[axis] / 2.f;
  PieceSearch search(placement, visit);
  SearchTree().shape.processAllTriangles(&search, ToBullet(center - half), ToBullet(center + half));
  return search.ended;
}

void MeshShape::AddTriangles(const Mat4& world, std::vector<Vec3>& corners) const {
  const Mat4 placement = Placement(world);
  for (const uint32_t index : mesh_->Indices())
    corners.push_back(placement * Vec4(mesh_->Positions()[index], 1));
}

}  // namespace engine
