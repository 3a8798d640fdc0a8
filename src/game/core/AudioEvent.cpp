#include "game/core/AudioEvent.h"

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "game/data/SaveData.h"

namespace game {

using Clip = engine::Asset<engine::Sound>;

void AudioEvent::PlaySound(const Clip& clip) {
  const auto source = Owner().Get<engine::SoundSource>();
  if (Save().AudioMute || !source) return;
  source->PlayOver(clip);
}

void AudioEvent::PlaySoundInChild(const Clip& clip) {
  const float volume = engine::Random::Range(0.8f, 1.f);
  PlayInChild(clip, volume, engine::Random::Range(0.8f, 1.1f));
}

void AudioEvent::PlaySound2(const Clip& clip) { PlayInChild(clip, 1, 1); }

void AudioEvent::ClipEventReached(const engine::ClipEvent& event) {
  const auto clip = [&event] { return engine::Resources::Require<engine::Sound>(event.text); };
  if (event.handler == "PlaySound") PlaySound(clip());
  if (event.handler == "PlaySoundInChild") PlaySoundInChild(clip());
  if (event.handler == "PlaySound2") PlaySound2(clip());
}

void AudioEvent::PlayInChild(const Clip& clip, float volume, float pitch) {
  const auto source = Owner().ChildCount() > 0 ? Owner().Child(0)->Get<engine::SoundSource>() : nullptr;
  if (Save().AudioMute || !source) return;
  source->volume = volume;
  source->pitch = pitch;
  source->PlayOver(clip);
}

}  // namespace game
