/*
 * Keeps the scene tree: it creates, copies, moves, switches and destroys objects, and works out
 * their world poses. A parent owns its children, and each chain of parents ends at a holder, the
 * only kind of object without a parent, so methods that use `parent_` unchecked are not for
 * holders. Changes to the tree or to a switch end in RefreshLiveness, which settles the live flags
 * before components react. World matrices are cached: a move marks them stale down the tree, and
 * the next read rebuilds them.
 */
#include "engine/scene/Object.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

/// Division in which an axis that is scaled to nothing gives 0.
Vec3 Unscale(Vec3 value, Vec3 scale) {
  // For example, (6, 4, 5) by (2, 0, 1) gives (3, 0, 5).
  for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
  return value;
}

}  // namespace

Ref<Object> Object::Create(std::string name, const Ref<Object>& parent) {
  Object& object = (parent ? *parent : Scenes::CurrentHolder()).AddChild(std::move(name), true);
  object.RefreshLiveness();
  return object;
}

std::unique_ptr<Object> Object::MakeHolder(bool live) {
  std::unique_ptr<Object> holder(new Object);
  // Set directly, because a holder has no parent to derive its liveness from; its children derive
  // theirs from it.
  holder->active_ = holder->live_ = live;
  return holder;
}

Object::~Object() {
  // Refs expire before anything is freed. Children go before components, so a descendant's
  // destructor runs while the components here still exist.
  ExpireRefs();
  children_.clear();
  components_.clear();
}

Object& Object::AddChild(std::string name, bool active) {
  Object& child = *children_.emplace_back(new Object);
  child.parent_ = this;
  child.name_ = std::move(name);
  child.active_ = active;
  return child;
}

Ref<Object> Object::Clone(const Ref<Object>& parent) const {
  // Made aside, since the new parent may be within the original.
  const std::unique_ptr<Object> bench = MakeHolder(false);
  Object& copy = bench->AddChild({}, true);
  CopyInto(copy);
  copy.MoveBelow(parent ? *parent : Scenes::CurrentHolder(), Keep::LocalPose);
  // By now the copy has its fields and its new parent but is not yet live, so Assembled comes
  // before the hooks that liveness brings.
  copy.Assemble();
  copy.RefreshLiveness();
  return copy;
}

void Object::Assemble() {
  for (const Ref<Component>& component : GetAllBelow<Component>()) Guarded([&] { component->Assembled(); });
}

void Object::Destroy() { Scenes::DestroyLater(*this); }

void Object::DestroyNow(const std::vector<Ref<Object>>& objects) {
  // Each pass covers the whole list before the next begins, so all the objects still exist while
  // Destroyed hooks run. The passes check each Ref again, since freeing a parent also frees a
  // listed child.
  for (const Ref<Object>& object : objects) {
    if (!object) continue;
    object->dying_ = true;
    object->RefreshLiveness();
  }
  for (const Ref<Object>& object : objects) {
    if (!object) continue;
    for (const Ref<Component>& component : object->GetAllBelow<Component>()) {
      // Clearing the flag first means that a component reached through both a listed parent and a
      // listed child is told once, and one never created is not told.
      if (std::exchange(component->created_, false)) Guarded([&] { component->Destroyed(); });
    }
  }
  for (const Ref<Object>& object : objects) {
    if (!object) continue;
    auto& siblings = object->parent_->children_;
    const auto place = siblings.begin() + object->SiblingIndex();
    // Held until after the erase, so the destructor runs when the sibling list is whole again.
    const std::unique_ptr<Object> freed = std::move(*place);
    siblings.erase(place);
  }
}

void Object::KeepAcrossScenes() {
  if (parent_ == &Scenes::KeptHolder()) return;
  MoveBelow(Scenes::KeptHolder(), Keep::WorldPose);
  RefreshLiveness();
}

void Object::SetLayer(int layer) {
  // LayerMask shifts a 32-bit value by this number, so a larger one would be undefined there.
  if (layer < 0 || layer > 31) throw std::out_of_range(fmt::format("layer {} is not within 0 to 31", layer));
  if (layer == layer_) return;
  layer_ = layer;
  // Walked by index, since a hook may attach a component and so move the vector's storage.
  for (size_t i = 0; i < components_.size(); ++i) Guarded([&] { components_[i]->LayerChanged(); });
}

std::string Object::Path() const { return Parent() ? parent_->Path() + '/' + name_ : name_; }

void Object::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  RefreshLiveness();
}

void Object::RefreshLiveness() {
  // Every flag is right before the first hook runs, so that hooks find their neighbours live.
  std::vector<Ref<Component>> affected;
  const auto update = [&affected](const auto& self, Object& object) -> void {
    const bool live = object.active_ && !object.dying_ && (!object.parent_ || object.parent_->live_);
    // Below an object whose liveness has not changed, nothing else can have changed either. An
    // inactive child thus shields its subtree when its parent is switched on.
    if (live == object.live_) return;
    object.live_ = live;
    for (const auto& component : object.components_) {
      if (!live) component->StopRoutines();
      affected.push_back(component.get());
    }
    for (const auto& child : object.children_) self(self, *child);
  };
  update(update, *this);
  for (const Ref<Component>& component : affected) component->Refresh();
}

void Object::SetParent(const Ref<Object>& parent, Keep keep) {
  if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");
  Object& target = parent ? *parent : Scenes::CurrentHolder();
  if (&target == parent_) return;
  MoveBelow(target, keep);
  // These hooks run before the liveness is refreshed, so they still see the old live flags.
  for (size_t i = 0; i < components_.size(); ++i) {
    Guarded([&] { components_[i]->ParentChanged(keep == Keep::WorldPose); });
  }
  RefreshLiveness();
}

void Object::MoveBelow(Object& parent, Keep keep) {
  if (keep == Keep::WorldPose) {
    // The local scale is the world scale divided by the new parent's: 6 below a parent of 2
    // becomes 3.
    const Vec3 scale = Unscale(WorldScale(), parent.WorldScale());
    const Quat rotation = glm::normalize(glm::conjugate(parent.Rotation()) * Rotation());
    position_ = parent.ToLocal(Position());
    rotation_ = rotation;
    // Below a parent that is scaled to nothing, or coming from one, its own scale is all there is to keep.
    const Vec3 from = parent_->WorldScale(), to = parent.WorldScale();
    for (int axis = 0; axis < 3; ++axis) {
      if (from[axis] != 0 && to[axis] != 0) scale_[axis] = scale[axis];
    }
  }
  auto& siblings = parent_->children_;
  const auto place = siblings.begin() + SiblingIndex();
  // Ownership is taken out of the slot first, as the erase would otherwise delete this object.
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  parent.children_.push_back(std::move(self));
  parent_ = &parent;
  Moved();
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Ref<Object> Object::Child(int index) const {
  if (index < 0 || index >= ChildCount())
    throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
  return children_[index].get();
}

std::vector<Ref<Object>> Object::Children() const {
  std::vector<Ref<Object>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

Ref<Object> Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& child : children_) {
    if (child->name_ != first) continue;
    if (slash == std::string_view::npos) return child.get();
    // A miss goes on to the next sibling, so "Arm/Hand" is found even if only the second of two
    // Arms has a Hand.
    if (Ref<Object> found = child->Find(path.substr(slash + 1))) return found;
  }
  return {};
}

Ref<Object> Object::Search(std::string_view name) const {
  // Depth first: a match deep below the first child wins over the second child itself.
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (Ref<Object> found = child->Search(name)) return found;
  }
  return {};
}

int Object::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  const auto isThis = [this](const auto& sibling) { return sibling.get() == this; };
  return static_cast<int>(std::find_if(siblings.begin(), siblings.end(), isThis) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  const auto first = parent_->children_.begin();
  const auto from = first + SiblingIndex(), to = first + std::clamp(index, 0, parent_->ChildCount() - 1);
  // The siblings between shift by one. In A B C D, moving A to 2 gives B C A D, and moving D to 1
  // gives A D B C.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

void Object::MoveToLast() { SetSiblingIndex(parent_->ChildCount()); }

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  // The owner must be set before Refresh, which may create the component at once.
  attached.owner_ = this;
  attached.Refresh();
  return attached;
}

Quat Object::Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }

Vec3 Object::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

void Object::SetPosition(Vec3 position) { SetLocalPosition(parent_->ToLocal(position)); }

void Object::SetRotation(Quat rotation) {
  SetLocalRotation(glm::normalize(glm::conjugate(parent_->Rotation()) * rotation));
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = parent_ ? parent_->ToLocal(worldPoint) : worldPoint;
  // Undoes position, rotation and scale in turn, after the parent's: at (1, 0, 0) with scale 2 and
  // no rotation, (5, 0, 0) becomes (2, 0, 0).
  return Unscale(glm::conjugate(rotation_) * (inParent - position_), scale_);
}

// Descendants of a stale object are stale too, since reading a child's matrix refreshes its
// ancestors first. Moved can therefore stop at one that is already stale.
void Object::MarkStale() {
  stale_ = true;
  for (const auto& child : children_) child->Moved();
}

const Mat4& Object::RefreshWorldMatrix() const {
  const glm::mat3 turn = glm::mat3_cast(rotation_);
  if (parent_) {
    const Mat4& above = parent_->WorldMatrix();
    // Applies the parent's turn and scale without its translation, which only the position column
    // needs.
    const auto carried = [&above](Vec3 v) { return above[0] * v.x + above[1] * v.y + above[2] * v.z; };
    for (int axis = 0; axis < 3; ++axis) world_[axis] = carried(turn[axis] * scale_[axis]);
    world_[3] = carried(position_) + above[3];
  }
  stale_ = false;
  // Counts rebuilds and not moves, so several moves between two reads raise it by one.
  ++poseVersion_;
  return world_;
}

}  // namespace engine
