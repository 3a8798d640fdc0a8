/*
 * Gives the voices of each frame an OpenAL source to sound on. Mix matches voices to channels by
 * serial: a channel whose voice is gone is freed, one whose voice goes on is adjusted, and what
 * remains is started on free channels. Decoded sounds stay in buffers that channels share until
 * the sound itself is released. A loopback device is instead rendered into a recording, for as
 * many samples as the frame was long.
 */
#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kOutputChannels = 2;

/// Closes standard error while it lives. The system's sound libraries complain there about each device that
/// they try, and have no common switch for it.
class Hush {
 public:
  Hush() {
    const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(sink, STDERR_FILENO);
    close(sink);
  }
  Hush(const Hush&) = delete;
  ~Hush() {
    dup2(original_, STDERR_FILENO);
    close(original_);
  }

 private:
  // Initialised before the constructor's body runs, so this is standard error as it was before
  // being redirected.
  int original_ = dup(STDERR_FILENO);
};

}  // namespace

struct Mixer::Output {
  explicit Output(bool loopback) : loopback(loopback) {
    // Set before the device is opened, as OpenAL Soft reads it when it starts up; a value that the
    // user has set is kept.
    setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
    const Hush hush;
    device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device) return;
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_FREQUENCY, Audio::kSampleRate};
    if (loopback) {
      attributes.insert(attributes.end(),
                        {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    attributes.push_back(0);
    context = alcCreateContext(device, attributes.data());
    alcMakeContextCurrent(context);
  }
  Output(const Output&) = delete;
  ~Output() {
    // A context must not be current when it is destroyed, and must go before its device.
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
  }

  bool loopback;
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
};

std::unique_ptr<Mixer> Mixer::Open(SoundOutput output) {
  if (output == SoundOutput::Silent) return nullptr;
  auto opened = std::make_unique<Output>(output == SoundOutput::Loopback);
  if (opened->context) return std::unique_ptr<Mixer>(new Mixer(std::move(opened)));
  Log::Notice("No sound device was found; playing without sound.");
  return nullptr;
}

Mixer::Mixer(std::unique_ptr<Output> output) : output_(std::move(output)) {
  // Voices come with their distance already in their gain, which is also how the faintest are found.
  alDistanceModel(AL_NONE);
  for (Channel& channel : channels_) {
    alGenSources(1, &channel.source);
    alSourcei(channel.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(channel.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  }
}

Mixer::~Mixer() {
  // Sources go first, since a buffer that is still attached to one cannot be deleted. The device
  // outlives both, because output_ is destroyed after this body.
  for (const Channel& channel : channels_) alDeleteSources(1, &channel.source);
  for (const auto& [sound, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

void Mixer::Mix(std::vector<const Voice*> voices, float frameSeconds) {
  if (voices.size() > kChannels) {
    // Stable, so that voices of equal gain do not take turns at being cut from one frame to the
    // next.
    std::ranges::stable_sort(voices, std::greater(), &Voice::gain);
    voices.resize(kChannels);
  }
  for (Channel& channel : channels_) {
    if (channel.serial == 0) continue;
    const auto voice = std::ranges::find(voices, channel.serial, &Voice::serial);
    if (voice == voices.end()) {
      Free(channel);
    } else {
      Adjust(channel, **voice);
      voices.erase(voice);
    }
  }
  // There is a free channel for each: at most kChannels voices came this far, and each channel
  // still in use has already taken its own off the list.
  for (const Voice* voice : voices) Start(*std::ranges::find(channels_, 0u, &Channel::serial), *voice);
  DropUnusedBuffers();
  if (output_->loopback) Record(frameSeconds);
}

void Mixer::SetPaused(bool paused) {
  if (!output_->loopback) (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(output_->device);
}

void Mixer::Start(Channel& channel, const Voice& voice) {
  channel.serial = voice.serial;
  channel.sound = voice.sound;
  alSourcei(channel.source, AL_BUFFER, BufferOf(voice.sound));
  Adjust(channel, voice);
  // A voice that was cut for being faint comes back through here, and goes on from its present
  // time instead of the start.
  alSourcef(channel.source, AL_SEC_OFFSET, voice.seconds);
  alSourcePlay(channel.source);
}

void Mixer::Adjust(const Channel& channel, const Voice& voice) {
  alSourcef(channel.source, AL_GAIN, voice.gain);
  alSourcef(channel.source, AL_PITCH, voice.pitch);
  alSourcei(channel.source, AL_LOOPING, voice.loop);
  // OpenAL's listener looks along -z.
  alSource3f(channel.source, AL_POSITION, voice.direction.x, voice.direction.y, -voice.direction.z);
}

void Mixer::Free(Channel& channel) {
  // OpenAL refuses to change the buffer of a source that is playing, so it is stopped first.
  alSourceStop(channel.source);
  alSourcei(channel.source, AL_BUFFER, 0);
  channel = {.source = channel.source};
}

unsigned Mixer::BufferOf(const Asset<Sound>& sound) {
  // The entry exists before decoding, so a sound that fails to decode keeps 0, which is no buffer,
  // and is not read again at each start.
  const auto [entry, added] = buffers_.try_emplace(sound, 0);
  unsigned& buffer = entry->second;
  if (!added) return buffer;
  Guarded([&] {
    const std::vector<int16_t> samples = sound->Decode();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, sound->IsStereo() ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), sound->SampleRate());
  });
  return buffer;
}

void Mixer::DropUnusedBuffers() {
  std::erase_if(buffers_, [](const auto& entry) {
    const bool unused = entry.first.expired();
    if (unused) alDeleteBuffers(1, &entry.second);
    return unused;
  });
}

void Mixer::Record(float seconds) {
  framesOwed_ += static_cast<double>(seconds) * Audio::kSampleRate;
  // A frame of 0.0101 s owes 445.41 samples per channel: 445 are rendered and 0.41 is carried
  // over, so that the recording does not fall behind.
  const int frames = static_cast<int>(framesOwed_);
  framesOwed_ -= frames;
  const size_t end = recording_.size();
  recording_.resize(end + frames * kOutputChannels);
  if (frames > 0) alcRenderSamplesSOFT(output_->device, recording_.data() + end, frames);
}

}  // namespace engine
