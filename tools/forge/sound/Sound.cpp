/*
 * Works on one channel of float samples. Treatments that follow a curve place it by progress from
 * 0 to 1, so the length a sound has at that moment sets how fast the curve runs, and the order of
 * a chain matters. Filters start from rest at each call. A space is built from ten combs side by
 * side, then four all-pass filters in a row. Wrap and Splice fold an overhang back to make loops.
 */
#include "forge/sound/Sound.h"

#include <cmath>

namespace forge::sound {
namespace {

// Filters that idle on silence would sink into denormal numbers, which are very slow.
constexpr float kDenormalGuard = 1e-18f;
// A floor for divisors and logarithms, so that a silent sound stays silent instead of dividing by
// zero.
constexpr float kSilence = 1e-12f;

/// One wall's worth of repeating echoes, each duller than the last.
void AddComb(const Sound& dry, size_t delay, float ringSeconds, float gain, Sound& wet) {
  constexpr float kBrightness = 0.55f;
  // Loses 60 decibels over the whole ring: a delay of 1009 samples in a ring of 3.4 seconds loses
  // about 0.4 on each pass.
  const float feedback = FromDecibels(-60.f * delay / SamplesIn(ringSeconds));
  // The energy of the repeats sums to about 1 / (1 - feedback * feedback), so this keeps a long
  // ring from being stronger than a short one.
  gain *= std::sqrt(1 - feedback * feedback);
  std::vector<float> line(delay);
  float dulled = 0;
  for (size_t i = 0, head = 0; i < wet.samples.size(); ++i, head = head + 1 == delay ? 0 : head + 1) {
    dulled += (line[head] - dulled) * kBrightness;
    wet.samples[i] += dulled * gain;
    line[head] = (i < dry.samples.size() ? dry.samples[i] : 0) + dulled * feedback + kDenormalGuard;
  }
}

/// An all-pass filter: smears each echo without colouring it.
void Diffuse(Sound& sound, size_t delay) {
  constexpr float kSmear = 0.65f;
  std::vector<float> line(delay);
  size_t head = 0;
  for (float& sample : sound.samples) {
    const float fed = sample + line[head] * kSmear;
    sample = line[head] - fed * kSmear;
    line[head] = fed;
    if (++head == delay) head = 0;
  }
}

}  // namespace

size_t SamplesIn(float seconds) { return std::lround(static_cast<double>(seconds) * kSampleRate); }
float FromDecibels(float decibels) { return std::pow(10.f, decibels / 20); }
float SemitonesAbove(float hertz, float semitones) { return hertz * std::exp2(semitones / 12); }

float Sound::Peak() const {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

float Sound::Loudness() const {
  // The ear misses deep bass and favours the treble.
  Sound heard = Sound(*this).HighPass(60, 0.5f);
  heard.Add(Sound(heard).HighPass(1500, 0.5f), 0.6f);

  const size_t window = SamplesIn(kLoudnessSeconds);
  double energy = 0, loudest = kSilence;
  for (size_t i = 0; i < samples.size(); ++i) {
    // A running sum over the last 8820 samples: the newest square enters and the oldest leaves. A
    // shorter sound is still divided by the whole window, so it reads quieter.
    energy += heard.samples[i] * heard.samples[i];
    if (i >= window) energy -= heard.samples[i - window] * heard.samples[i - window];
    loudest = std::max(loudest, energy);
  }
  return 10 * std::log10(loudest / window);
}

Sound& Sound::Add(const Sound& other, float gain, float atSeconds) {
  const size_t start = SamplesIn(atSeconds);
  samples.resize(std::max(samples.size(), start + other.samples.size()));
  for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i] * gain;
  return *this;
}

Sound& Sound::Gain(const Curve& gain) {
  for (size_t i = 0; i < samples.size(); ++i) samples[i] *= gain.At(Progress(i));
  return *this;
}

Sound& Sound::Normalize() { return Gain(1 / std::max(Peak(), kSilence)); }

Sound& Sound::Reverse() {
  std::reverse(samples.begin(), samples.end());
  return *this;
}

Sound& Sound::Decay(float attackSeconds) {
  constexpr float kSteepness = 4.5f;
  for (size_t i = 0; i < samples.size(); ++i) {
    // The exponential alone would stop at about 0.011 and click; the second factor takes it down
    // to nothing.
    samples[i] *= std::exp(-kSteepness * Progress(i)) * (1 - Progress(i));
  }
  return Fade(attackSeconds, 0);
}

Sound& Sound::Fade(float inSeconds, float outSeconds) {
  const size_t in = std::min(SamplesIn(inSeconds), samples.size());
  const size_t out = std::min(SamplesIn(outSeconds), samples.size());
  for (size_t i = 0; i < in; ++i) samples[i] *= glm::smoothstep<float>(0, in, i);
  for (size_t i = 0; i < out; ++i) samples[samples.size() - 1 - i] *= glm::smoothstep<float>(0, out, i);
  return *this;
}

Sound& Sound::Tremolo(const Curve& hertz, float depth) {
  double phase = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] *= 1 - depth * (1 - std::cos(kTurn * phase)) / 2;
    phase += hertz.At(Progress(i)) / kSampleRate;
  }
  return *this;
}

// A state-variable filter, because it stays stable while its corner is swept.
Sound& Sound::Filter(Band band, const Curve& hertz, float q) {
  constexpr size_t kSamplesPerTuning = 16;
  // The tangent runs off to infinity at half the sample rate, so the corner is held to 19845
  // hertz.
  constexpr float kHighestCorner = 0.45f * kSampleRate;
  const float damping = 1 / q;
  float tuning = 0, scale = 0, middleState = 0, lowState = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    if (i % kSamplesPerTuning == 0) {
      tuning = std::tan(engine::kPi * std::min(hertz.At(Progress(i)), kHighestCorner) / kSampleRate);
      scale = 1 / (1 + tuning * (tuning + damping));
    }
    const float input = samples[i] + (i % 2 ? kDenormalGuard : 0);
    const float high = (input - (damping + tuning) * middleState - lowState) * scale;
    const float middle = tuning * high + middleState;
    const float low = tuning * middle + lowState;
    middleState = middle + tuning * high;
    lowState = low + tuning * middle;
    // Damping scales the middle band to a gain of 1 at its centre, whatever the q.
    samples[i] = band == Band::kLow ? low : band == Band::kHigh ? high : middle * damping;
  }
  return *this;
}

Sound& Sound::Drive(float amount) {
  // Normalizing first makes the amount mean the same for quiet and loud sounds.
  for (float& sample : Normalize().samples) sample = std::tanh(sample * amount);
  return *this;
}

Sound& Sound::Echo(float delaySeconds, float gain, int repeats) {
  // Copied before anything is added, so the repeats come from the original alone: at a gain of 0.5
  // the third stands at 0.125 and has been filtered three times.
  Sound copy = *this;
  for (int repeat = 1; repeat <= repeats; ++repeat)
    Add(copy.LowPass(2200).Gain(gain), 1, repeat * delaySeconds);
  return *this;
}

Sound& Sound::Reverb(float seconds, float wet) { return Add(Reflections(seconds), wet); }

Sound Sound::Reflections(float seconds, float size) const {
  // In samples; primes, so that the echoes do not pile up on a pitch.
  constexpr int kCombDelays[] = {1009, 1153, 1327, 1499, 1693, 1907, 2129, 2381, 2657, 2939};
  constexpr int kDiffuserDelays[] = {613, 397, 211, 83};
  Sound wet(Seconds() + seconds);
  // Ten unlike combs add up by energy, so each gets 1 / sqrt(10), about 0.32; the sign flips from
  // comb to comb.
  float gain = 1 / std::sqrt(static_cast<float>(std::size(kCombDelays)));
  for (int delay : kCombDelays) AddComb(*this, delay * size, seconds, gain = -gain, wet);
  for (int delay : kDiffuserDelays) Diffuse(wet, delay * size);
  return wet.HighPass(120).Fade(0, seconds / 4);
}

Sound& Sound::Wrap(float seconds) {
  const size_t length = SamplesIn(seconds);
  // An overhang longer than the loop goes round again. The length must be at least one sample.
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
  return *this;
}

Sound& Sound::Splice(float seconds) {
  const size_t length = SamplesIn(seconds);
  for (size_t i = length; i < samples.size(); ++i) {
    // Sine and cosine hold the power of unlike signals steady: halfway, both stand at 0.707. The
    // overhang must not outlast the loop, or the two fades would fall on the same samples.
    const float angle = engine::kPi / 2 * (i - length) / (samples.size() - length);
    samples[i - length] *= std::sin(angle);
    samples[i] *= std::cos(angle);
  }
  return Wrap(seconds);
}

Sound Mix(std::initializer_list<Layer> layers) {
  Sound mix;
  for (const Layer& layer : layers) {
    // Each layer is set by its own peak, so the sum can pass 1 where layers overlap.
    mix.Add(layer.sound, layer.peak / std::max(layer.sound.Peak(), kSilence), layer.atSeconds);
  }
  return mix;
}

}  // namespace forge::sound
