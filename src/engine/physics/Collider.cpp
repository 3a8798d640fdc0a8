/*
 * Turns the colliders' fields into shapes and keeps them listed in the current Space while they
 * run. Enabled makes the shape and adds it, so later changes to the fields do not reach the listed
 * shape. Disabled and LayerChanged name the layer of the listing, which listedLayer_ therefore has
 * to track. AddTriangles makes a shape of its own and needs no listing.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Errors.h"
#include "engine/physics/BoxShape.h"
#include "engine/physics/MeshShape.h"
#include "engine/physics/RoundShape.h"
#include "engine/physics/Space.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {

void Collider::Fields(FieldVisitor& field) {
  field("center", center);
  field("trigger", trigger);
  field("meets", meets);
}

void Collider::AddTriangles(std::vector<Vec3>& corners) const {
  MakeShape()->AddTriangles(Owner().WorldMatrix(), corners);
}

void Collider::Enabled() {
  listedLayer_ = Owner().Layer();
  Space::Current().Add(*this, MakeShape());
}

void Collider::Disabled() { Space::Current().Remove(*this, listedLayer_); }

void Collider::LayerChanged() {
  // The exchange passes the old layer on while storing the new one, so that a later Disabled looks
  // under the right layer.
  Space::Current().Relist(*this, std::exchange(listedLayer_, Owner().Layer()));
}

void BoxCollider::Fields(FieldVisitor& field) {
  Collider::Fields(field);
  field("size", size);
}

std::shared_ptr<const Shape> BoxCollider::MakeShape() const {
  return std::make_shared<BoxShape>(center, size);
}

void SphereCollider::Fields(FieldVisitor& field) {
  Collider::Fields(field);
  field("radius", radius);
}

std::shared_ptr<const Shape> SphereCollider::MakeShape() const {
  return std::make_shared<RoundShape>(center, radius);
}

void CapsuleCollider::Fields(FieldVisitor& field) {
  Collider::Fields(field);
  field("radius", radius);
  field("height", height);
  field("axis", axis);
}

std::shared_ptr<const Shape> CapsuleCollider::MakeShape() const {
  return std::make_shared<RoundShape>(center, radius, height, static_cast<int>(axis));
}

void MeshCollider::Fields(FieldVisitor& field) {
  Collider::Fields(field);
  field("mesh", mesh);
}

std::shared_ptr<const Shape> MeshCollider::MakeShape() const {
  const Ref<MeshRenderer> renderer = Owner().Get<MeshRenderer>();
  // The collider's own mesh wins; the renderer's serves only when the field is empty.
  const Asset<Mesh> source = !mesh && renderer ? renderer->mesh : mesh;
  if (!source || source->Indices().empty()) {
    throw ContentError("the MeshCollider of " + Owner().Path() + " needs a mesh, or a MeshRenderer with one");
  }
  return std::make_shared<MeshShape>(source, center);
}

}  // namespace engine
