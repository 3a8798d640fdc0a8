#include "engine/navigation/Route.h"

#include <DetourPathCorridor.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/navigation/NavMesh.h"

namespace engine {
namespace {

/// Generous, because an enemy that finds no footing would never come to the fort; still far short of where
/// pooled objects are parked.
constexpr float kFootingReach = 500;
/// The search goes by the middles of polygon edges, so its way has needless bends. They are cut this often.
constexpr float kShortcutEvery = 20;
constexpr int kCornersAhead = 4;

}  // namespace

Route::Route() = default;

Route::~Route() = default;

void Route::Place(std::shared_ptr<const NavMesh> mesh, Vec3 point) {
  mesh_ = std::move(mesh);
  const auto place = mesh_ ? mesh_->Nearest(point, kFootingReach) : std::nullopt;
  placed_ = place.has_value();
  if (!placed_) return;
  if (!corridor_) {
    corridor_ = std::make_unique<dtPathCorridor>();
    // Detour wants the corridor longer than any path that is put into it.
    corridor_->init(NavMesh::kLongestPath + 1);
  }
  corridor_->reset(place->polygon, &place->point.x);
}

void Route::Plan(Vec3 destination) {
  const NavMesh::Place start{corridor_->getFirstPoly(), Position()};
  const NavMesh::Place goal = mesh_->Nearest(destination, kUnlimited).value_or(start);
  const std::vector<NavMesh::Polygon> path = mesh_->Path(start, goal);
  if (path.empty()) return corridor_->reset(start.polygon, &start.point.x);
  Vec3 end;
  mesh_->Query().closestPointOnPoly(path.back(), &goal.point.x, &end.x, nullptr);
  corridor_->setCorridor(&end.x, path.data(), static_cast<int>(path.size()));
  walkedSinceShortcut_ = kShortcutEvery;
}

void Route::Move(Vec2 by) {
  const Vec3 wanted = Position() + Vec3(by.x, 0, by.y);
  corridor_->movePosition(&wanted.x, &mesh_->Query(), &NavMesh::Filter());
  walkedSinceShortcut_ += glm::length(by);
}

Vec3 Route::Position() const { return glm::make_vec3(corridor_->getPos()); }

Vec3 Route::End() const { return glm::make_vec3(corridor_->getTarget()); }

Vec3 Route::Waypoint() {
  Vec3 corners[kCornersAhead];
  const auto findCorners = [&] {
    unsigned char flags[kCornersAhead];
    dtPolyRef polygons[kCornersAhead];
    return corridor_->findCorners(&corners[0].x, flags, polygons, kCornersAhead, &mesh_->Query(),
                                  &NavMesh::Filter());
  };
  int count = findCorners();
  if (count > 1 && walkedSinceShortcut_ >= kShortcutEvery) {
    walkedSinceShortcut_ = 0;
    for (int i = 1; i < count; ++i) CutAcross(corners[i]);
    CutAcross(End());
    count = findCorners();
  }
  return count > 0 ? corners[0] : End();
}

void Route::CutAcross(Vec3 point) {
  corridor_->optimizePathVisibility(&point.x, glm::length(Flat(point - Position())), &mesh_->Query(),
                                    &NavMesh::Filter());
}

}  // namespace engine
