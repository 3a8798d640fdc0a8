/*
 * Turns clip events into sounds: the handler picks a method and the text names the sound. Each
 * method takes the object's own source, or its first child's, as the model for volume, pitch and
 * placement, and PlayOver then plays the clip on an idle source of that same object.
 */
#include "game/core/AudioEvent.h"

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "game/data/SaveData.h"

namespace game {
namespace {

using Clip = engine::Asset<engine::Sound>;

/// Plays the clip as `source` would, on a spare source beside it, so that a shot does not cut off the last
/// one.
void PlayOver(const engine::SoundSource& source, const Clip& clip) {
  engine::Ref<engine::SoundSource> spare;
  for (const auto& component : source.Owner().Components()) {
    auto* other = dynamic_cast<engine::SoundSource*>(component.get());
    if (other && !other->IsPlaying()) spare = other;
  }
  // A source is added only when all are busy, so their number follows the most sounds that have
  // overlapped.
  if (!spare) spare = source.Owner().Add<engine::SoundSource>();
  spare->sound = clip;
  spare->volume = source.volume;
  spare->pitch = source.pitch;
  spare->spatial = source.spatial;
  spare->Play();
}

}  // namespace

void AudioEvent::PlaySound(const Clip& clip) {
  const auto source = Owner().Get<engine::SoundSource>();
  if (Save().AudioMute || !source) return;
  PlayOver(*source, clip);
}

void AudioEvent::PlaySoundInChild(const Clip& clip) {
  // Drawn in its own statement, since C++ does not fix the order in which a call's arguments are
  // evaluated.
  const float volume = engine::Random::Range(0.8f, 1.f);
  PlayInChild(clip, volume, engine::Random::Range(0.8f, 1.1f));
}

void AudioEvent::PlaySound2(const Clip& clip) { PlayInChild(clip, 1, 1); }

void AudioEvent::ClipEventReached(const engine::ClipEvent& event) {
  // The sound is loaded only once a handler matches, so the text of other events is never taken
  // for a resource.
  const auto clip = [&event] { return engine::Resources::Require<engine::Sound>(event.text); };
  if (event.handler == "PlaySound") PlaySound(clip());
  if (event.handler == "PlaySoundInChild") PlaySoundInChild(clip());
  if (event.handler == "PlaySound2") PlaySound2(clip());
}

void AudioEvent::PlayInChild(const Clip& clip, float volume, float pitch) {
  const auto source = Owner().ChildCount() > 0 ? Owner().Child(0)->Get<engine::SoundSource>() : nullptr;
  if (Save().AudioMute || !source) return;
  // PlayOver copies both values from the source, so they must be set before it runs.
  source->volume = volume;
  source->pitch = pitch;
  PlayOver(*source, clip);
}

}  // namespace game
