/*
 * Copies an object tree into an object that already exists. The first walk makes all the twins and
 * records which original each belongs to; only then are fields copied, because a link may point
 * anywhere in the tree. The copier runs a component's field declaration twice, noting values from
 * the original and then handing them to the twin in the same order.
 */
#include <unordered_map>

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

using Counterparts = std::unordered_map<const Tracked*, Tracked*>;

/// Copies fields: it is shown the original's, which it notes down, and then the copy's, which it fills in.
class FieldCopier final : public FieldVisitor {
 public:
  explicit FieldCopier(const Counterparts& counterparts) : counterparts_(counterparts) {}

  void Copy(Component& original, Component& copy) {
    notes_.clear();
    filling_ = false;
    original.Fields(*this);
    filling_ = true;
    next_ = 0;
    copy.Fields(*this);
  }

 private:
  using Note = std::variant<Plain::Value, size_t, std::vector<std::string>, Tracked*, Asset<void>>;

  template <class T>
  void Carry(T& value) {
    if (filling_) {
      // Both passes must visit the same fields in the same order. A note of another type, or one
      // too few, throws here instead of filling the wrong field.
      value = std::get<T>(std::move(notes_.at(next_++)));
    } else {
      notes_.emplace_back(std::in_place_type<T>, value);
    }
  }

  size_t VisitListSize(size_t size, bool /*fixed*/) override { return Carry(size), size; }
  // The original's keys replace the twin's, and the visitor then adds an entry for each.
  void VisitKeys(std::vector<std::string>& keys) override { Carry(keys); }
  void VisitResource(Resource& resource) override { Carry(resource.asset); }

  void VisitPlain(Plain::Pointer pointer) override {
    std::visit(
        [this]<class T>(T* value) {
          Plain::Value carried(std::in_place_type<T>, *value);
          Carry(carried);
          if (filling_) *value = std::get<T>(std::move(carried));
        },
        pointer);
  }

  void VisitLink(Link& link) override {
    Carry(link.target);
    if (!filling_) return;
    // Targets inside the copied tree are swapped for their twins; null and outside targets stay as
    // they are.
    if (const auto found = counterparts_.find(link.target); found != counterparts_.end())
      link.target = found->second;
  }

  const Counterparts& counterparts_;
  std::vector<Note> notes_;
  size_t next_ = 0;
  bool filling_ = false;
};

}  // namespace

void Object::CopyInto(Object& copy) const {
  Counterparts counterparts;
  std::vector<std::pair<Component*, Component*>> components;
  const auto mirror = [&](const auto& self, const Object& from, Object& to) -> void {
    counterparts[&from] = &to;
    to.name_ = from.name_;
    to.tag_ = from.tag_;
    to.layer_ = from.layer_;
    to.active_ = from.active_;
    to.position_ = from.position_;
    to.rotation_ = from.rotation_;
    // The setter also marks the pose stale, which covers the position and rotation assigned
    // directly above.
    to.SetLocalScale(from.scale_);
    for (const auto& owned : from.components_) {
      Component& original = *owned;
      // Through the reference, typeid gives the component's actual class, not the base.
      Component& twin = to.Attach(ComponentTypes::Make(typeid(original)));
      twin.enabled_ = original.enabled_;
      counterparts[&original] = &twin;
      components.emplace_back(&original, &twin);
    }
    // The empty name and the switch are placeholders that the recursive call overwrites.
    for (const auto& child : from.children_) self(self, *child, to.AddChild({}, true));
  };
  mirror(mirror, *this, copy);

  FieldCopier copier(counterparts);
  for (const auto& [original, twin] : components) copier.Copy(*original, *twin);
}

}  // namespace engine
