#pragma once

namespace engine {

/// Makes the engine's own components known to templates.
void RegisterEngineComponents();

}  // namespace engine
