/*
 * Lists the running colliders by layer and tests pairs of them for touch and for impact along a
 * motion. Add, Remove and Relist all go through List and Take, which keep the trigger count in
 * step with the lists. List files an entry under its owner's present layer, while Take searches
 * the layer it is given, so after a change of layer the caller must pass the old one. Touches and
 * Sweep both leave the choice of piece pairs to AnyPair.
 */
#include "engine/physics/Space.h"

#include <algorithm>

#include "engine/core/PerRun.h"

namespace engine {

// The members are set in the order of their declaration: object_ must come first because World()
// reads it, and the bounds must be taken before the shape is moved away. The trigger flag is a
// copy, so List and Take count the same value even if the collider's own flag changes in between.
Space::Entry::Entry(Collider& collider, std::shared_ptr<const Shape> shape, uint64_t serial)
    : object_(&collider.Owner()),
      poseVersion_(object_->PoseVersion()),
      bounds_(shape->Bounds(World())),
      trigger_(collider.trigger),
      collider_(&collider),
      shape_(std::move(shape)),
      serial_(serial) {}

bool Space::Entry::CanMeet(const Entry& other) const {
  return collider_->meets.Has(other.object_->Layer()) && other.collider_->meets.Has(object_->Layer()) &&
         !object_->IsWithin(*other.object_) && !other.object_->IsWithin(*object_);
}

template <class Visit>
bool Space::Entry::AnyPair(Vec3 motion, const Entry& other, Visit&& visit) const {
  const auto [center, radius] = other.Bounds();
  // Seen from this shape, the other one moves backwards, hence the negated motion. This first
  // picks the own pieces that could meet it; each of their paths then picks the other's pieces.
  const Extent nearOther = Extent{center, center}.Grown(radius + Convex::kSkin).Swept(-motion);
  return shape_->AnyPiece(World(), nearOther, [&](const Convex& own) {
    const Extent way = own.Bounds().Grown(Convex::kSkin).Swept(motion);
    return other.shape_->AnyPiece(other.World(), way,
                                  [&](const Convex& theirs) { return visit(own, theirs); });
  });
}

bool Space::Entry::Touches(const Entry& other) const {
  return AnyPair(Vec3(0), other, [](const Convex& own, const Convex& theirs) { return own.Touches(theirs); });
}

std::optional<Convex::Impact> Space::Entry::Sweep(Vec3 motion, const Entry& obstacle) const {
  std::optional<Convex::Impact> first;
  AnyPair(motion, obstacle, [&](const Convex& own, const Convex& theirs) {
    const auto impact = own.Sweep(motion, theirs);
    // Returning false keeps the search going through every close pair, since the first impact
    // found need not be the earliest. On a tie the one found first stays.
    if (impact && (!first || impact->share < first->share)) first = impact;
    return false;
  });
  return first;
}

Space& Space::Current() { return PerRun<Space>(); }

void Space::Add(Collider& collider, std::shared_ptr<const Shape> shape) {
  List(Entry(collider, std::move(shape), ++lastSerial_));
}

void Space::Remove(const Collider& collider, int layer) { Take(collider, layer); }

void Space::Relist(const Collider& collider, int layer) {
  // The entry moves over whole, so it keeps its serial number, unlike one that is removed and
  // added again.
  if (std::optional<Entry> entry = Take(collider, layer)) List(std::move(*entry));
}

void Space::List(Entry entry) {
  triggerCount_ += entry.IsTrigger();
  layers_.at(entry.Source().Owner().Layer()).push_back(std::move(entry));
}

std::optional<Space::Entry> Space::Take(const Collider& collider, int layer) {
  std::vector<Entry>& entries = layers_.at(layer);
  const auto found = std::ranges::find_if(entries, [&](const Entry& e) { return &e.Source() == &collider; });
  if (found == entries.end()) return {};
  // Swapping with the last entry avoids shifting the rest. It changes the order of the list, but
  // in the same way for the same sequence of calls.
  std::swap(*found, entries.back());
  Entry entry = std::move(entries.back());
  entries.pop_back();
  triggerCount_ -= entry.IsTrigger();
  return entry;
}

std::vector<const Space::Entry*> Space::On(const Object& object) const {
  std::vector<const Entry*> found;
  // Only the list of the object's present layer is searched, so its colliders must have been
  // relisted after a change of layer.
  ForEach(LayerMask::Only(object.Layer()), [&](const Entry& entry) {
    if (&entry.Source().Owner() == &object) found.push_back(&entry);
  });
  return found;
}

std::vector<const Space::Entry*> Space::Triggers() const {
  std::vector<const Entry*> found;
  if (triggerCount_ == 0) return found;
  ForEach(LayerMask::All(), [&](const Entry& entry) {
    if (entry.IsTrigger()) found.push_back(&entry);
  });
  return found;
}

}  // namespace engine
