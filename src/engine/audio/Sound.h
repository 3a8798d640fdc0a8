#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Resources.h"

namespace engine {

/// A clip from a .wav resource, mono or stereo. Only the file's header is read until it is heard.
class Sound {
 public:
  static constexpr char kExtension[] = ".wav";

  static Asset<Sound> Read(const std::string& path);

  float Length() const { return static_cast<float>(frames_) / sampleRate_; }
  bool IsStereo() const { return channels_ == 2; }
  int SampleRate() const { return sampleRate_; }
  /// Reads the samples from the file, interleaved. Throws a ContentError when it cannot.
  std::vector<int16_t> Decode() const;

 private:
  std::filesystem::path file_;
  int64_t frames_ = 0;
  int channels_ = 1;
  int sampleRate_ = 1;
};

}  // namespace engine
