#pragma once

#include <optional>

#include "engine/scene/Object.h"
#include "engine/ui/Geometry.h"

namespace engine {

/// What the groups and masks from a canvas down to an object impose on it.
struct Surroundings {
  /// Those of a live object below a running canvas; nothing when it and all below it cannot be seen.
  static std::optional<Surroundings> Of(const Object& object);
  /// The same for an object whose parent has these surroundings.
  std::optional<Surroundings> Enter(const Object& object) const;

  float alpha = 1;
  bool takesPresses = true;
  Rect clip = WholeScreen();
};

/// Whether the object has a running canvas, and so is drawn in its own turn rather than its parent's.
bool IsCanvas(const Object& object);

/// The object's first running T, or null.
template <class T>
T* RunningOn(const Object& object) {
  for (const auto& component : object.Components()) {
    if (T* match = component->IsRunning() ? dynamic_cast<T*>(component.get()) : nullptr) return match;
  }
  return nullptr;
}

}  // namespace engine
