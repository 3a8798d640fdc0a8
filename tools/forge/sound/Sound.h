#pragma once

#include <vector>

#include "forge/sound/Curve.h"

namespace forge::sound {

inline constexpr int kSampleRate = 44100;
inline constexpr float kTurn = 2 * engine::kPi;

size_t SamplesIn(float seconds);
float FromDecibels(float decibels);
float SemitonesAbove(float hertz, float semitones);

/// One channel of samples. Treatments change it in place and return it, so that a recipe reads as a chain.
class Sound {
 public:
  static constexpr float kLoudnessSeconds = 0.2f;

  Sound() = default;
  explicit Sound(float seconds) : samples(SamplesIn(seconds)) {}

  float Seconds() const { return static_cast<float>(samples.size()) / kSampleRate; }
  float Progress(size_t index) const { return static_cast<float>(index) / samples.size(); }
  float Peak() const;
  /// The level of the loudest fifth of a second in decibels, weighted as the ear hears it: close to LUFS.
  float Loudness() const;

  /// Grows to hold what is added.
  Sound& Add(const Sound& other, float gain = 1, float atSeconds = 0);
  Sound& Gain(const Curve& gain);
  Sound& Normalize();
  Sound& Reverse();

  /// Rises, then dies away to nothing at the end.
  Sound& Decay(float attackSeconds = 0.0005f);
  Sound& Fade(float inSeconds, float outSeconds);
  /// Dips by `depth` so many times a second.
  Sound& Tremolo(const Curve& hertz, float depth);

  Sound& LowPass(const Curve& hertz, float q = kFlat) { return Filter(Band::kLow, hertz, q); }
  Sound& HighPass(const Curve& hertz, float q = kFlat) { return Filter(Band::kHigh, hertz, q); }
  Sound& BandPass(const Curve& hertz, float q = 1) { return Filter(Band::kMiddle, hertz, q); }
  /// Overdrives: 1 warms, 10 tears.
  Sound& Drive(float amount);

  /// Adds duller and duller copies, as from far walls.
  Sound& Echo(float delaySeconds, float gain, int repeats);
  Sound& Reverb(float seconds, float wet);
  /// What a space that rings for so long gives back, at about the energy that went in. Two ears that listen
  /// in spaces of slightly different `size` hear it wide.
  Sound Reflections(float seconds, float size = 1) const;

  /// Cuts to length and adds what hung over to the start: a loop of events whose tails ring on.
  Sound& Wrap(float seconds);
  /// Cuts to length and cross-fades what hung over into the start: a loop of something steady.
  Sound& Splice(float seconds);

  std::vector<float> samples;

 private:
  enum class Band { kLow, kMiddle, kHigh };
  static constexpr float kFlat = 0.707f;

  Sound& Filter(Band band, const Curve& hertz, float q);
};

struct Layer {
  Sound sound;
  /// Its peak in the mix, whatever it was before.
  float peak = 1;
  float atSeconds = 0;
};

Sound Mix(std::initializer_list<Layer> layers);

}  // namespace forge::sound
