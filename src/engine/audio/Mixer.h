#pragma once

#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/audio/Voice.h"

namespace engine {

/// OpenAL's side of the sound: the device, its channels and the decoded sounds.
class Mixer {
 public:
  static constexpr size_t kChannels = 64;

  /// Null for silent output, and when the device cannot be had.
  static std::unique_ptr<Mixer> Open(SoundOutput output);
  Mixer(const Mixer&) = delete;
  ~Mixer();

  /// Sounds these voices, and no others, for the next frame. When there are too many, the faintest go
  /// unheard.
  void Mix(std::vector<const Voice*> voices, float frameSeconds);
  void SetPaused(bool paused);
  /// What a loopback device has rendered since the last call.
  std::vector<float> TakeRecording() { return std::exchange(recording_, {}); }

 private:
  struct Output;
  struct Channel {
    unsigned source = 0;
    /// Of the voice that it sounds; 0 while it is free.
    uint64_t serial = 0;
    /// Keeps the sound's buffer from being dropped.
    Asset<Sound> sound;
  };

  explicit Mixer(std::unique_ptr<Output> output);

  void Start(Channel& channel, const Voice& voice);
  static void Adjust(const Channel& channel, const Voice& voice);
  static void Free(Channel& channel);
  unsigned BufferOf(const Asset<Sound>& sound);
  void DropUnusedBuffers();
  void Record(float seconds);

  std::unique_ptr<Output> output_;
  std::array<Channel, kChannels> channels_;
  std::map<std::weak_ptr<const Sound>, unsigned, std::owner_less<>> buffers_;
  std::vector<float> recording_;
  double framesOwed_ = 0;
};

}  // namespace engine
