#include "forge/sound/Voice.h"

#include <array>
#include <cmath>
#include <map>

namespace forge::sound {
namespace {

constexpr size_t kFormants = 4;
constexpr std::array<float, kFormants> kFormantGains = {1, 0.9, 0.55, 0.3};
constexpr std::array<float, kFormants> kFormantSharpness = {5, 8, 11, 12};

/// A man's formants in hertz.
const std::map<char, std::array<float, kFormants>> kVowels = {
    {'a', {760, 1180, 2500, 3500}}, {'e', {560, 1780, 2520, 3550}}, {'i', {320, 2200, 2950, 3700}},
    {'o', {520, 860, 2430, 3350}},  {'u', {330, 780, 2280, 3250}},
};

Curve FormantPath(std::string_view vowels, size_t formant) {
  std::vector<float> points;
  for (char vowel : vowels) points.push_back(kVowels.at(vowel)[formant]);
  return Curve(std::move(points));
}

/// The buzz of the vocal folds. Rasp makes each beat differ in length and strength, and weakens every other
/// one, which is heard as a growl an octave below.
Sound Folds(Synth& s, const Throat& throat, const Cry& cry) {
  Sound folds(cry.seconds);
  const Sound waver = s.Drift(13, cry.seconds);
  float phase = 0, haste = 1, strength = 1;
  bool weakBeat = false;
  for (size_t i = 0; i < folds.samples.size(); ++i) {
    const float wavering = 1 + (0.008f + 0.07f * throat.rasp) * waver.samples[i];
    phase += throat.hertz * cry.pitch.At(folds.Progress(i)) * wavering * haste / kSampleRate;
    if (phase >= 1) {
      phase -= 1;
      weakBeat = !weakBeat;
      haste = s.About(1, 0.13f * throat.rasp);
      strength = s.About(1, 0.5f * throat.rasp) * (weakBeat ? 1 - 0.65f * throat.rasp : 1);
    }
    const float pulse = std::exp(-9 * phase) * strength;
    const float air = s.Between(-1, 1) * (0.3f + pulse);
    folds.samples[i] = engine::Lerp(pulse, 0.4f * air, throat.breath);
  }
  return folds.HighPass(throat.hertz / 3);
}

}  // namespace

Sound Voice(Synth& s, const Throat& throat, const Cry& cry) {
  const Sound folds = s.Flicker(Folds(s, throat, cry), throat.gargleHertz * 2, 0.8f * throat.rasp);
  constexpr float kChest = 0.35;
  Sound voice = Sound(folds).LowPass(260 / throat.length).Gain(kChest);
  for (size_t formant = 0; formant < kFormants; ++formant) {
    const Curve path = FormantPath(cry.vowels, formant) * (1 / throat.length);
    voice.Add(Sound(folds).BandPass(path, kFormantSharpness[formant]), kFormantGains[formant]);
  }
  // Shaped before and after the overdrive, so that the voice tears only where it is forced.
  voice.Gain(cry.force).Drive(1 + 3 * throat.rasp).Gain(cry.force);
  return voice.LowPass(6500 / throat.length).Fade(0.015, 0.04);
}

}  // namespace forge::sound
