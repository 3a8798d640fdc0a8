#pragma once

#include <cstdint>

#include "engine/audio/Sound.h"
#include "engine/core/Math.h"

namespace engine {

/// One playing of a sound, as the mixer is to render it.
struct Voice {
  /// Tells this playing from every other.
  uint64_t serial = 0;
  Asset<Sound> sound;
  /// How far into the sound it is.
  float seconds = 0;
  float gain = 1;
  float pitch = 1;
  bool loop = false;
  /// From the listener, who looks along z. Zero for a sound that has no place.
  Vec3 direction;
};

}  // namespace engine
