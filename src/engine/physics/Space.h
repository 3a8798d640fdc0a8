#pragma once

#include <array>
#include <bit>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Object.h"

namespace engine {

/// The running colliders, in one plain list for each layer. Nearly all of them ride on bones and move in
/// every frame, while only a few questions are asked, so a scan of their bounds is cheaper than keeping up a
/// tree.
class Space {
 public:
  /// One collider. Pointers to it last until a collider is enabled, disabled or moved to another layer.
  class Entry {
   public:
    Entry(Collider& collider, std::shared_ptr<const Shape> shape, uint64_t serial);

    Collider& Source() const { return *collider_; }
    const Shape& Geometry() const { return *shape_; }
    const Mat4& World() const { return object_->WorldMatrix(); }
    /// New each time a collider is enabled.
    uint64_t Serial() const { return serial_; }
    bool IsTrigger() const { return trigger_; }

    const Ball& Bounds() const {
      if (const uint32_t version = object_->PoseVersion(); version != poseVersion_) {
        poseVersion_ = version;
        bounds_ = shape_->Bounds(World());
      }
      return bounds_;
    }
    /// Whether its bounds reach into the ball.
    bool IsNear(const Ball& ball) const {
      const Vec3 offset = Bounds().center - ball.center;
      const float reach = bounds_.radius + ball.radius;
      return glm::dot(offset, offset) <= reach * reach && bounds_.radius > 0;
    }

    /// Each takes the other's layer, and neither's object carries the other's.
    bool CanMeet(const Entry& other) const;
    bool Touches(const Entry& other) const;
    std::optional<Convex::Impact> Sweep(Vec3 motion, const Entry& obstacle) const;

   private:
    /// Visits the pairs of pieces that come close while this one moves, until `visit` returns true.
    template <class Visit>
    bool AnyPair(Vec3 motion, const Entry& other, Visit&& visit) const;

    const Object* object_;
    mutable uint32_t poseVersion_;
    mutable Ball bounds_;
    bool trigger_;
    Collider* collider_;
    std::shared_ptr<const Shape> shape_;
    uint64_t serial_;
  };

  static Space& Current();

  void Add(Collider& collider, std::shared_ptr<const Shape> shape);
  /// These two pass over a collider that is not listed under `layer`.
  void Remove(const Collider& collider, int layer);
  void Relist(const Collider& collider, int layer);

  /// Calls `visit(const Entry&)` in an order that is the same in every run.
  template <class Visit>
  void ForEach(LayerMask layers, Visit&& visit) const {
    for (uint32_t left = layers.bits; left != 0; left &= left - 1) {
      for (const Entry& entry : layers_[std::countr_zero(left)]) visit(entry);
    }
  }
  /// Calls `visit(const Entry&)` for those that `entry` can meet within `range` of where it is.
  template <class Visit>
  void ForEachAround(const Entry& entry, float range, Visit&& visit) const {
    const Ball& bounds = entry.Bounds();
    if (bounds.radius == 0) return;
    ForEach(entry.Source().meets, [&](const Entry& other) {
      if (other.IsNear({bounds.center, bounds.radius + range + Convex::kSkin}) && entry.CanMeet(other)) {
        visit(other);
      }
    });
  }
  std::vector<const Entry*> On(const Object& object) const;
  std::vector<const Entry*> Triggers() const;

 private:
  static constexpr int kLayerCount = 32;

  std::optional<Entry> Take(const Collider& collider, int layer);
  void List(Entry entry);

  std::array<std::vector<Entry>, kLayerCount> layers_;
  /// So that a step without triggers need not look for them.
  int triggerCount_ = 0;
  uint64_t lastSerial_ = 0;
};

}  // namespace engine
