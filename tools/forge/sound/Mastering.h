#pragma once

#include <string>
#include <vector>

#include "forge/sound/Recipe.h"

namespace forge::sound {

/// Makes the effect and finishes it: at its level, with headroom, and with ends that do not click.
Sound Master(const Recipe& recipe);

/// Brings channels that play together to a level, rounding off the peaks that would eat the headroom.
void SetLevel(std::vector<Sound>& channels, float level);

/// The bytes of a 16-bit WAV file. The channels are of one length.
std::string EncodeWav(const std::vector<Sound>& channels);

}  // namespace forge::sound
