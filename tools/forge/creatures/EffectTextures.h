#pragma once

#include "forge/frame/Job.h"

namespace forge::creatures {

/// The pictures of the particles, mostly white so that each effect can tint them, and those for melting.
Outputs EffectTextures();

}  // namespace forge::creatures
