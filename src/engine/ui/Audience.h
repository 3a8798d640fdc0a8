#pragma once

#include <vector>

#include "engine/core/Errors.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// The listeners of one kind on one object. It stays the same from the start of a gesture to its end, so that
/// each of them hears of both.
template <class Listener>
class Audience {
 public:
  /// Those on the object or its nearest ancestor that has any.
  static Audience Above(Ref<Object> object) {
    for (; object; object = object->Parent()) {
      if (Audience audience = On(*object); audience.Host()) return audience;
    }
    return {};
  }

  static Audience On(const Object& object) {
    Audience audience;
    for (const auto& component : object.Components()) {
      const auto* listener = dynamic_cast<const Listener*>(component.get());
      if (listener && component->IsRunning() && listener->IsListening())
        audience.members_.push_back(*component);
    }
    return audience;
  }

  /// Empty when there are no listeners.
  Ref<Object> Host() const {
    return !members_.empty() && members_.front() ? &members_.front()->Owner() : nullptr;
  }

  void Tell(void (Listener::*hook)(const PointerEvent&), const PointerEvent& event) const {
    for (const Ref<Component>& member : members_) {
      if (member) Guarded([&] { (dynamic_cast<Listener&>(*member).*hook)(event); });
    }
  }

 private:
  std::vector<Ref<Component>> members_;
};

}  // namespace engine
