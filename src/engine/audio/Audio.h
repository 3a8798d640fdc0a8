#pragma once

#include <vector>

#include "engine/Application.h"

namespace engine {

class SoundSource;

/// Keeps the time of the playing sources and has the mixer sound them.
class Audio {
 public:
  static constexpr int kSampleRate = 44100;

  /// With loopback output: what was mixed during the frames since the last call, as interleaved stereo.
  static std::vector<float> Listen();

 private:
  friend class Application;
  friend class SoundSource;

  static void Open(SoundOutput output);
  static void Update();
  /// Holds the sound card while no frames run.
  static void SetPaused(bool paused);
  /// Follows the source until it has ceased to play.
  static void Follow(SoundSource& source);
};

}  // namespace engine
