/*
 * Turns the solid colliders around its object into a NavMesh once, on creation, and lends that
 * mesh to the Crowd while enabled. Point queries go straight to the mesh and answer with nothing,
 * or false, while there is none. The Crowd holds one ground at a time, so disabling and stepping
 * first check that it is still this mesh.
 */
#include "engine/navigation/NavSurface.h"

#include "engine/core/Time.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {

void NavSurface::Fields(FieldVisitor& field) {
  field("center", center);
  field("size", size);
  field("cellSize", cellSize);
  field("agentRadius", agentRadius);
  field("agentHeight", agentHeight);
  field("stepHeight", stepHeight);
  field("maxSlope", maxSlope);
}

std::optional<Vec3> NavSurface::Nearest(Vec3 point, float reach) const {
  const auto place = mesh_ ? mesh_->Nearest(point, reach) : std::nullopt;
  return place ? std::optional(place->point) : std::nullopt;
}

bool NavSurface::Connects(Vec3 from, Vec3 to) const {
  if (!mesh_) return false;
  const auto start = mesh_->Nearest(from, agentHeight), end = mesh_->Nearest(to, agentHeight);
  if (!start || !end) return false;
  const std::vector<NavMesh::Polygon> path = mesh_->Path(*start, *end);
  // A path that falls short still holds polygons, so only its last one tells whether `to` was
  // reached.
  return !path.empty() && path.back() == end->polygon;
}

void NavSurface::Created() {
  std::vector<Vec3> corners;
  for (const Ref<Collider>& collider : Owner().GetAllBelow<Collider>()) {
    if (collider->IsEnabled() && collider->Owner().IsLive() && !collider->trigger)
      collider->AddTriangles(corners);
  }
  mesh_ = std::make_shared<NavMesh>(*this, corners);
}

void NavSurface::Enabled() { Crowd::Current().SetGround(mesh_); }

void NavSurface::Disabled() {
  if (Crowd::Current().Ground() == mesh_) Crowd::Current().SetGround(nullptr);
}

void NavSurface::Animate() {
  if (Crowd::Current().Ground() == mesh_) Crowd::Current().Advance(Time::Delta());
}

}  // namespace engine
