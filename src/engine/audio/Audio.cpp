/*
 * Steps the followed sources once per update and passes the voices of those still playing to the
 * mixer. Sources are advanced even when there is no mixer, so that their time passes whether or
 * not they can be heard.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Playback {
  /// Null when nothing is to be heard.
  std::unique_ptr<Mixer> mixer;
  std::vector<Ref<SoundSource>> sources;
  uint64_t lastSerial = 0;
};

}  // namespace

std::vector<float> Audio::Listen() {
  const auto& mixer = PerRun<Playback>().mixer;
  return mixer ? mixer->TakeRecording() : std::vector<float>();
}

void Audio::Open(SoundOutput output) { PerRun<Playback>().mixer = Mixer::Open(output); }

void Audio::SetPaused(bool paused) {
  if (const auto& mixer = PerRun<Playback>().mixer) mixer->SetPaused(paused);
}

void Audio::Follow(SoundSource& source) {
  auto& sources = PerRun<Playback>().sources;
  // A source that is started again while it is followed must not be listed twice, or it would be
  // advanced twice in each update.
  if (std::ranges::find(sources, &source, &Ref<SoundSource>::Get) == sources.end()) sources.push_back(source);
}

void Audio::Update() {
  Playback& playback = PerRun<Playback>();
  std::erase_if(playback.sources, [&](const Ref<SoundSource>& source) {
    if (!source) return true;
    if (!source->IsRunning()) source->Stop();
    // A sound that was started in this frame is heard from the frame's end.
    const bool fresh = source->voice_.serial == 0;
    // Numbers start at 1, as the mixer takes 0 for a free channel.
    if (fresh) source->voice_.serial = ++playback.lastSerial;
    source->Advance(fresh ? 0 : Time::UnscaledDelta());
    return !source->IsPlaying();
  });
  if (!playback.mixer) return;

  std::vector<const Voice*> voices;
  voices.reserve(playback.sources.size());
  for (const Ref<SoundSource>& source : playback.sources) voices.push_back(&source->Tune());
  playback.mixer->Mix(std::move(voices), Time::UnscaledDelta());
}

}  // namespace engine
