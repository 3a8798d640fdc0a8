#include "engine/EngineComponents.h"

#include "engine/scene/ComponentTypes.h"

namespace engine {

void RegisterEngineComponents() {
  // Drawing

  // Interface

  // Animation, physics, navigation and sound
}

}  // namespace engine
