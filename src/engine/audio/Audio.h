#pragma once

#include <vector>

#include "engine/Application.h"

namespace engine {

/// The mixer.
class Audio {
 public:
  static constexpr int kSampleRate = 44100;

  /// With loopback output: what was mixed during the frames since the last call, as interleaved stereo.
  static std::vector<float> Listen();

 private:
  friend class Application;

  static void Open(SoundOutput output);
  static void Update();
};

}  // namespace engine
