#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <utility>

namespace engine {

namespace detail {

/// Shared by a tracked thing and its handles; freed by the last of them.
struct Lifeline {
  uint32_t holders = 1;
  bool alive = true;
};
void Release(Lifeline* lifeline);
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

}  // namespace detail

/// Something that a Ref can point to.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  ~Tracked() {
    ExpireRefs();
    detail::Release(lifeline_);
  }

  /// Empties every handle now, ahead of the destructor.
  void ExpireRefs() { lifeline_->alive = false; }

 private:
  template <class T>
  friend class Ref;

  detail::Lifeline* lifeline_ = new detail::Lifeline;
};

/// A weak handle. It reads as empty once its target is gone; using an empty one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : Ref(target, target ? static_cast<const Tracked*>(target)->lifeline_ : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  Ref(const Ref& other) : Ref(other.target_, other.lifeline_) {}
  Ref(Ref&& other) noexcept
      : target_(std::exchange(other.target_, nullptr)), lifeline_(std::exchange(other.lifeline_, nullptr)) {}
  template <class Derived>
    requires std::convertible_to<Derived*, T*>
  Ref(const Ref<Derived>& other) : Ref(other.Get()) {}
  ~Ref() {
    if (lifeline_) detail::Release(lifeline_);
  }

  Ref& operator=(Ref other) noexcept {
    std::swap(target_, other.target_);
    std::swap(lifeline_, other.lifeline_);
    return *this;
  }

  /// Null when empty.
  T* Get() const { return lifeline_ && lifeline_->alive ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = Get();
    if (!target) detail::ThrowEmptyRef(typeid(T*));
    return target;
  }

  /// The same target as a derived class; empty when it is not one.
  template <class Derived>
  Ref<Derived> As() const {
    return dynamic_cast<Derived*>(Get());
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  Ref(T* target, detail::Lifeline* lifeline) : target_(target), lifeline_(lifeline) {
    if (lifeline_) ++lifeline_->holders;
  }

  T* target_ = nullptr;
  detail::Lifeline* lifeline_ = nullptr;
};

}  // namespace engine
