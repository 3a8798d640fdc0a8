#include "engine/audio/Sound.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <algorithm>

#include "engine/core/Errors.h"

namespace engine {
namespace {

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

/// `name` is the file as messages give it.
SoundFile Open(const std::filesystem::path& file, const std::string& name, SF_INFO& info) {
  SoundFile opened(sf_open(file.c_str(), SFM_READ, &info), sf_close);
  if (!opened) throw ContentError(fmt::format("{}: {}", name, sf_strerror(nullptr)));
  if (info.channels > 2) throw ContentError(name + ": a sound must be mono or stereo");
  // It would play as silence, for no time at all.
  if (info.frames <= 0) throw ContentError(name + ": the sound holds no samples");
  return opened;
}

}  // namespace

Asset<Sound> Sound::Read(const std::string& path) {
  const auto file = Resources::Locate(path, ".wav");
  if (!file) return nullptr;
  SF_INFO info{};
  Open(*file, path + ".wav", info);
  auto sound = std::make_shared<Sound>();
  sound->file_ = *file;
  sound->frames_ = info.frames;
  sound->channels_ = info.channels;
  sound->sampleRate_ = info.samplerate;
  return sound;
}

std::vector<int16_t> Sound::Decode() const {
  SF_INFO info{};
  const SoundFile file = Open(file_, file_.string(), info);
  // Read as floats, because libsndfile does not scale a file of floats to whole numbers.
  std::vector<float> levels(frames_ * channels_);
  sf_read_float(file.get(), levels.data(), levels.size());
  std::vector<int16_t> samples(levels.size());
  std::ranges::transform(levels, samples.begin(), [](float level) {
    return static_cast<int16_t>(std::max(-1.f, std::min(1.f, level)) * INT16_MAX);
  });
  return samples;
}

}  // namespace engine
