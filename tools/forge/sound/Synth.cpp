/*
 * Makes raw sounds from waves and noise, and builds blows, rings, strings and rows of grains out
 * of them. Random choices come from one generator, so a result depends on the seed and on the
 * draws made before it: adding, dropping or reordering a call changes the sounds that follow.
 */
#include "forge/sound/Synth.h"

#include <cmath>
#include <map>
#include <utility>

namespace forge::sound {
namespace {

constexpr float kHighestOvertone = 16000;

/// Overtones as multiples of the lowest.
const std::map<Material, std::vector<float>> kOvertones = {
    {Material::kWood, {1, 1.58, 2.57, 3.9, 5.4}},
    {Material::kSteel, {1, 1.34, 1.83, 2.41, 2.97, 3.76, 4.63, 5.91, 7.3}},
    {Material::kCoin, {1, 1.012, 1.73, 2.33, 3.91}},
    {Material::kGlass, {1, 2.32, 4.25, 6.63}},
    {Material::kBell, {1, 2, 3.01, 4.17, 5.43}},
};

/// A saw whose jump is rounded over two samples, which keeps high notes from aliasing.
float Saw(float phase, float step) {
  // The step is the share of a turn that one sample covers. At phase 0 the correction adds 1 to
  // -1, so the wave passes through 0 in the middle of its jump.
  const float afterJump = std::max(0.f, 1 - phase / step);
  const float beforeJump = std::max(0.f, 1 - (1 - phase) / step);
  return 2 * phase - 1 + afterJump * afterJump - beforeJump * beforeJump;
}

float WaveAt(Wave wave, float phase, float step) {
  if (wave == Wave::kSine) return std::sin(kTurn * phase);
  if (wave == Wave::kSaw) return Saw(phase, step);
  return Saw(phase, step) - Saw(glm::fract(phase + 0.5f), step);
}

}  // namespace

Synth::Synth(std::string_view seed) {
  std::seed_seq sequence(seed.begin(), seed.end());
  chance_.seed(sequence);
}

float Synth::Between(float low, float high) {
  // Scales the generator's raw output, because the standard distributions may give different
  // results from one library to another.
  return engine::Lerp(low, high, static_cast<float>(chance_()) / static_cast<float>(std::mt19937::max()));
}

Sound Synth::Noise(float seconds) {
  Sound noise(seconds);
  for (float& sample : noise.samples) sample = Between(-1, 1);
  return noise;
}

Sound Synth::Drift(float hertz, float seconds) {
  Sound drift(seconds);
  float from = Between(-1, 1), to = Between(-1, 1), phase = 0;
  for (float& sample : drift.samples) {
    // Smoothstep is level at both ends, so the glides join without a corner; at 10 hertz a new
    // target comes about every 4410 samples.
    sample = engine::Lerp(from, to, glm::smoothstep(0.f, 1.f, phase));
    phase += hertz / kSampleRate;
    if (phase < 1) continue;
    phase = 0;
    from = std::exchange(to, Between(-1, 1));
  }
  return drift;
}

Sound Synth::Tone(Wave wave, const Curve& hertz, float seconds) {
  Sound tone(seconds);
  // Sines start at rest so that a blow needs no fade; the others anywhere, so that they blend.
  float phase = wave == Wave::kSine ? 0 : Between(0, 1);
  for (size_t i = 0; i < tone.samples.size(); ++i) {
    const float step = hertz.At(tone.Progress(i)) / kSampleRate;
    tone.samples[i] = WaveAt(wave, phase, step);
    phase += step;
    if (phase >= 1) phase -= 1;
  }
  return tone;
}

Sound Synth::Ensemble(const Curve& hertz, float seconds, float detune) {
  Sound ensemble;
  // Uneven offsets keep the beating between the saws from settling into a regular pulse.
  for (float offset : {-1.f, -0.37f, 0.29f, 1.f}) {
    ensemble.Add(Tone(Wave::kSaw, hertz * (1 + About(offset * detune, 0.2f)), seconds));
  }
  return ensemble;
}

Sound Synth::Burst(const Curve& hertz, float seconds, float q) {
  return Noise(seconds).BandPass(hertz, q).Decay().Normalize();
}

Sound Synth::Thump(float hertz, float seconds) {
  return Tone(Wave::kSine, Curve{2.6, 1.4, 1.12, 1, 0.96, 0.93, 0.9, 0.88, 0.86, 0.85} * hertz, seconds)
      .Decay();
}

Sound Synth::Ring(Material material, float hertz, float seconds) {
  Sound ring(seconds);
  for (float overtone : kOvertones.at(material)) {
    // Stopping here relies on each list of overtones running upward.
    if (hertz * overtone > kHighestOvertone) break;
    // At overtone 4, steel keeps about half the strength and the other materials a quarter; either
    // way that overtone lasts half as long as the lowest.
    const float strength = About(1, 0.3f) / (material == Material::kSteel ? std::sqrt(overtone) : overtone);
    ring.Add(Tone(Wave::kSine, hertz * overtone, seconds / std::sqrt(overtone)).Decay(), strength);
  }
  return ring.Normalize();
}

Sound Synth::PluckedString(float hertz, float seconds) {
  // A pick's noise runs round a loop one period long, losing treble on each pass.
  constexpr float kSustain = 0.996f;
  // Averaging two neighbours delays the loop by half a sample, which is taken off here: 100 hertz
  // gives 440.5, so 440 whole samples and a half to interpolate.
  const float period = kSampleRate / hertz - 0.5f;
  const size_t whole = period;
  Sound string(seconds);
  string.Add(Noise(1 / hertz).LowPass(3000));
  std::vector<float>& samples = string.samples;
  const auto onePeriodBefore = [&](size_t i) {
    return i > whole ? engine::Lerp(samples[i - whole], samples[i - whole - 1], period - whole) : 0;
  };
  // Must run forward, because each sample feeds on ones already finished.
  for (size_t i = whole; i < samples.size(); ++i) {
    samples[i] += kSustain * (onePeriodBefore(i) + onePeriodBefore(i - 1)) / 2;
  }
  return string.HighPass(hertz / 2).Normalize();
}

Sound Synth::Scatter(int count, float seconds, const std::function<Sound()>& grain) {
  Sound scatter;
  for (int i = 0; i < count; ++i) {
    // The first grain comes at once. The power below crowds the others towards the start: 0.5
    // moves to about 0.33.
    const float late = i == 0 ? 0 : (i + Between(-0.5f, 0.5f)) / count;
    // Drawn in a statement of its own, ahead of the grain's draws; inside the call their order
    // would be unspecified.
    const float gain = Between(0.4f, 1) * (1 - 0.85f * late);
    scatter.Add(grain(), gain, seconds * std::pow(late, 1.6f));
  }
  return scatter;
}

Sound Synth::Repeat(const Curve& perSecond, float seconds, const std::function<Sound()>& grain) {
  constexpr float kRounding = 0.001f;
  Sound row;
  // The margin stops rounding from adding a grain at the very end: 10 a second for 1 second make
  // 10. The rate must stay positive for time to move on.
  for (float at = 0; at < seconds - kRounding; at += 1 / perSecond.At(at / seconds)) {
    const float gain = Between(0.75f, 1);
    row.Add(grain(), gain, at);
  }
  return row;
}

Sound Synth::Flicker(Sound sound, float hertz, float depth) {
  // One sample longer, so that rounding cannot leave the drift shorter than the sound.
  const Sound drift = Drift(hertz, sound.Seconds() + 1.f / kSampleRate);
  for (size_t i = 0; i < sound.samples.size(); ++i) sound.samples[i] *= 1 + depth * drift.samples[i];
  return sound;
}

}  // namespace forge::sound
