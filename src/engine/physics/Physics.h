#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

struct Ray {
  Vec3 origin;
  /// Of any length.
  Vec3 direction;
};

struct RayHit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

/// The other side of a contact or trigger hook.
struct Contact {
  Ref<Collider> other;
};

/// Queries on the running colliders, as they stand at the moment of the call.
class Physics {
 public:
  /// The nearest hit. A collider that contains the ray's origin is not hit.
  static std::optional<RayHit> Cast(const Ray& ray, LayerMask layers = {}, float length = kUnlimited);
  /// Every collider that touches the sphere, in an order that is the same in every run.
  static std::vector<Ref<Collider>> Overlap(Vec3 center, float radius, LayerMask layers = {});

 private:
  friend class Application;

  /// Moves the bodies and sends the contact and trigger hooks.
  static void Step();
  static void Send(const Ref<Collider>& to, const Ref<Collider>& other,
                   void (Component::*hook)(const Contact&));
};

}  // namespace engine
