#pragma once

#include <functional>
#include <random>
#include <string_view>

#include "forge/sound/Sound.h"

namespace forge::sound {

enum class Wave { kSine, kSaw, kSquare };
enum class Material { kWood, kSteel, kCoin, kGlass, kBell };

/// The raw sources of sound. Its chance is seeded by a name, so a clip comes out the same at every bake.
class Synth {
 public:
  explicit Synth(std::string_view seed);

  float Between(float low, float high);
  /// `value`, give or take a share of it.
  float About(float value, float share) { return value * Between(1 - share, 1 + share); }

  Sound Noise(float seconds);
  /// A slow random drift between -1 and 1, for making other things uneven.
  Sound Drift(float hertz, float seconds);
  Sound Tone(Wave wave, const Curve& hertz, float seconds);
  /// Several saws slightly out of tune with each other.
  Sound Ensemble(const Curve& hertz, float seconds, float detune = 0.007f);

  /// A dying puff of noise around a pitch.
  Sound Burst(const Curve& hertz, float seconds, float q = 1);
  /// A dying tone that falls onto its pitch: the weight of a blow or a drum.
  Sound Thump(float hertz, float seconds);
  /// A struck object, ringing in its own overtones.
  Sound Ring(Material material, float hertz, float seconds);
  Sound PluckedString(float hertz, float seconds);

  /// Grains at random moments, thinning out and growing fainter: debris, drops, coins.
  Sound Scatter(int count, float seconds, const std::function<Sound()>& grain);
  /// Grains in time, at a rate that may change: steps, wing beats, a ratchet.
  Sound Repeat(const Curve& perSecond, float seconds, const std::function<Sound()>& grain);
  /// Makes the level flicker at random, by `depth` and about so many times a second.
  Sound Flicker(Sound sound, float hertz, float depth);

 private:
  std::mt19937 chance_;
};

}  // namespace forge::sound
