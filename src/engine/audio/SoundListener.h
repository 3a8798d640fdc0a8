#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Spatial sounds are heard from the running listener that was enabled last; without one, from the origin.
class SoundListener final : public Component {};

}  // namespace engine
