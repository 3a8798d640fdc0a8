#include "forge/sound/Mastering.h"

#include <cmath>
#include <cstdint>

namespace forge::sound {
namespace {

/// No sample passes the ceiling, and those below the knee are left alone.
constexpr float kCeiling = 0.6f;
constexpr float kKnee = 0.3f;

float RoundOff(float sample) {
  const float excess = std::abs(sample) - kKnee;
  if (excess <= 0) return sample;
  return std::copysign(kKnee + (kCeiling - kKnee) * std::tanh(excess / (kCeiling - kKnee)), sample);
}

/// A clip holds one of its ten places for as long as it lasts, so the tail that nobody hears is cut.
void TrimEnds(Sound& sound) {
  constexpr float kAudibleDecibels = -48;
  const float audible = sound.Peak() * FromDecibels(kAudibleDecibels);
  while (!sound.samples.empty() && std::abs(sound.samples.back()) < audible) sound.samples.pop_back();
  sound.Fade(0.0004f, sound.Seconds() / 8);
}

/// Filters a loop on its second time round, when the filter has settled, so that the seam stays closed.
void HighPassLoop(Sound& loop, float hertz) {
  const std::vector<float> once = loop.samples;
  loop.samples.insert(loop.samples.end(), once.begin(), once.end());
  loop.HighPass(hertz);
  loop.samples.erase(loop.samples.begin(), loop.samples.begin() + once.size());
}

/// Turns a loop to begin at its calmest sample, so that starting it does not click.
void StartAtRest(Sound& loop) {
  std::vector<float>& samples = loop.samples;
  const auto unrest = [&](size_t i) { return std::abs(samples[i - 1]) + std::abs(samples[i]); };
  size_t calmest = 1;
  for (size_t i = 2; i < samples.size(); ++i) {
    if (unrest(i) < unrest(calmest)) calmest = i;
  }
  std::rotate(samples.begin(), samples.begin() + calmest, samples.end());
}

void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> 8 * i));
}

}  // namespace

Sound Master(const Recipe& recipe) {
  constexpr float kLowestHertz = 30;
  Synth synth(recipe.name);
  std::vector<Sound> mono = {recipe.make(synth)};
  if (recipe.playback == Playback::kLoop) {
    HighPassLoop(mono.front(), kLowestHertz);
    StartAtRest(mono.front());
  } else {
    TrimEnds(mono.front().HighPass(kLowestHertz));
  }
  SetLevel(mono, recipe.level);
  return mono.front();
}

void SetLevel(std::vector<Sound>& channels, float level) {
  float loudness = 0;
  for (const Sound& channel : channels) loudness += channel.Loudness() / channels.size();
  const float gain = FromDecibels(level - loudness);
  for (Sound& channel : channels) {
    for (float& sample : channel.samples) sample = RoundOff(sample * gain);
  }
}

std::string EncodeWav(const std::vector<Sound>& channels) {
  constexpr uint32_t kSampleBytes = 2, kFormatBytes = 16, kHeaderBytesAfterSize = 36, kPcm = 1;
  const uint32_t frames = channels.front().samples.size();
  const uint32_t frameBytes = channels.size() * kSampleBytes;

  std::string bytes = "RIFF";
  AppendLittleEndian(bytes, kHeaderBytesAfterSize + frames * frameBytes, 4);
  bytes += "WAVEfmt ";
  AppendLittleEndian(bytes, kFormatBytes, 4);
  AppendLittleEndian(bytes, kPcm, 2);
  AppendLittleEndian(bytes, channels.size(), 2);
  AppendLittleEndian(bytes, kSampleRate, 4);
  AppendLittleEndian(bytes, kSampleRate * frameBytes, 4);
  AppendLittleEndian(bytes, frameBytes, 2);
  AppendLittleEndian(bytes, kSampleBytes * 8, 2);
  bytes += "data";
  AppendLittleEndian(bytes, frames * frameBytes, 4);
  for (size_t frame = 0; frame < frames; ++frame) {
    for (const Sound& channel : channels) {
      AppendLittleEndian(bytes, std::lround(channel.samples[frame] * INT16_MAX), kSampleBytes);
    }
  }
  return bytes;
}

}  // namespace forge::sound
