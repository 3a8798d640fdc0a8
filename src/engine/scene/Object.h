#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

/// What stays the same when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

/// A named place in the scene, with children and components.
class Object final : public Tracked {
 public:
  /// An empty, active object; without a parent it is a root of the current scene.
  static Ref<Object> Create(std::string name, const Ref<Object>& parent = {});
  ~Object();

  /// A copy of this object (or template) and all below it, with the same name and local pose. References
  /// within the original point into the copy.
  Ref<Object> Clone(const Ref<Object>& parent = {}) const;
  /// Takes effect at the end of the frame.
  void Destroy();
  /// Makes the object a root that survives scene changes.
  void KeepAcrossScenes();

  // Identity

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int Layer() const { return layer_; }
  void SetLayer(int layer);
  /// The names from its root down, joined by slashes.
  std::string Path() const;

  // Activation

  void SetActive(bool active);
  /// Its own switch.
  bool IsActive() const { return active_; }
  /// Active along with all its ancestors. A template never is.
  bool IsLive() const { return live_; }

  // Family

  Ref<Object> Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  /// An empty parent makes it a root of the current scene.
  void SetParent(const Ref<Object>& parent, Keep keep = Keep::WorldPose);
  /// True also for the object itself.
  bool IsWithin(const Object& ancestor) const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Throws when there is no such child.
  Ref<Object> Child(int index) const;
  /// A snapshot, so the children may change while it is walked.
  std::vector<Ref<Object>> Children() const;
  /// The descendant at a path such as "Arm/Hand", active or not; empty when there is none.
  Ref<Object> Find(std::string_view path) const;
  /// The first descendant of this name at any depth.
  Ref<Object> Search(std::string_view name) const;
  int SiblingIndex() const;
  /// Later siblings are drawn over earlier ones. An index beyond the end means last.
  void SetSiblingIndex(int index);
  void MoveToLast();

  /// Calls `visit(Object&)` for this object and all below it, parents first. It must not change the family.
  template <class Visit>
  void Walk(Visit&& visit) {
    visit(*this);
    for (const auto& child : children_) child->Walk(visit);
  }
  /// The children without a snapshot, for walks that change nothing.
  const std::vector<std::unique_ptr<Object>>& ChildList() const { return children_; }

  // Components

  /// On a live object the component is created at once.
  template <class T>
  Ref<T> Add() {
    return static_cast<T&>(Attach(std::make_unique<T>()));
  }
  Component& Attach(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// Its first T; empty when it has none.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return {};
  }
  /// The T of the descendant at this path; empty when either is missing.
  template <class T>
  Ref<T> Get(std::string_view path) const {
    const Ref<Object> descendant = Find(path);
    return descendant ? descendant->Get<T>() : nullptr;
  }
  template <class T>
  Ref<T> GetOrAdd() {
    Ref<T> existing = Get<T>();
    return existing ? existing : Add<T>();
  }
  /// The T of this object or its nearest ancestor that has one.
  template <class T>
  Ref<T> GetAbove() const {
    Ref<T> own = Get<T>();
    return own || !parent_ ? own : parent_->GetAbove<T>();
  }
  /// The first T on this object or below it, active or not.
  template <class T>
  Ref<T> GetBelow() const {
    Ref<T> found = Get<T>();
    for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetBelow<T>();
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetAllBelow() {
    std::vector<Ref<T>> found;
    Walk([&](Object& object) {
      for (const auto& component : object.components_) {
        if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
      }
    });
    return found;
  }

  // Pose within the parent

  Vec3 LocalPosition() const { return position_; }
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalEuler() const { return ToEuler(rotation_); }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position) { position_ = position, Moved(); }
  void SetLocalRotation(Quat rotation) { rotation_ = rotation, Moved(); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale) { scale_ = scale, Moved(); }
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
  /// Turns it about its own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(rotation_ * FromEuler(degrees))); }

  // Pose in the world

  const Mat4& WorldMatrix() const { return stale_ ? RefreshWorldMatrix() : world_; }
  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  Vec3 WorldScale() const;
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Right() const { return Rotation() * kRight; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }
  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  /// Along an axis that is scaled to nothing, the result is 0.
  Vec3 ToLocal(Vec3 worldPoint) const;
  /// Differs from an earlier answer when the world pose may have changed since.
  uint32_t PoseVersion() const { return WorldMatrix(), poseVersion_; }

 private:
  friend class Scenes;
  friend class Template;
  friend class TemplateReader;

  /// Every object hangs below a nameless one that is not part of its family: the current scene's, the one for
  /// kept objects, or a template's, which is never live.
  static std::unique_ptr<Object> MakeHolder(bool live);

  Object() = default;
  Object& AddChild(std::string name, bool active);
  /// Makes `copy`, which is not live, like this object and all below it.
  void CopyInto(Object& copy) const;
  void Assemble();
  void MoveBelow(Object& parent, Keep keep);
  void RefreshLiveness();
  /// Sends Disabled throughout, then Destroyed, and then frees them.
  static void DestroyNow(const std::vector<Ref<Object>>& objects);

  void Moved() {
    if (!stale_) MarkStale();
  }
  void MarkStale();
  const Mat4& RefreshWorldMatrix() const;

  Vec3 position_;
  Quat rotation_;
  Vec3 scale_{1};
  mutable bool stale_ = true;
  mutable uint32_t poseVersion_ = 0;
  mutable Mat4 world_;

  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;

  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool active_ = true;
  bool live_ = false;
  bool dying_ = false;
};

/// A parameter that takes an object, or a component for its object.
class AnyObject : public Ref<Object> {
 public:
  AnyObject(const Ref<Object>& object) : Ref(object) {}
  AnyObject(Object& object) : Ref(object) {}
  AnyObject(const Component* component) : Ref(component ? &component->Owner() : nullptr) {}
  template <std::derived_from<Component> T>
  AnyObject(const Ref<T>& component) : AnyObject(component.Get()) {}
};

/// Activates or deactivates an object, or a component's object.
inline void Show(const AnyObject& object, bool shown = true) { object->SetActive(shown); }
inline void Hide(const AnyObject& object) { object->SetActive(false); }

/// Copies a component's object and returns the copy's component.
template <std::derived_from<Component> T>
Ref<T> Clone(const Ref<T>& original, const Ref<Object>& parent = {}) {
  return original->Owner().Clone(parent)->template Get<T>();
}

}  // namespace engine
