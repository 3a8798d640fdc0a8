/*
 * Plays one-shot sounds, loops and music, each from a source on an object of its own. One-shots
 * are counted by name: PlayOneShot raises the count and EndOneShot lowers it once the clip has run
 * its time, so the two must stay paired. Music has a single source, which BGMPlay replaces.
 */
#include "game/core/AudioMananger.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/combat/Gun.h"
#include "game/core/ResourceMananger.h"
#include "game/data/SaveData.h"

namespace game {
namespace {

using engine::Object;
using engine::Ref;
using engine::SoundSource;

constexpr float kFullVolumeWithin = 75;
constexpr float kOneShotReach = 2000;
constexpr float kLoopReach = 1000;
constexpr float kMusicVolume = 0.5f;

float EnemyPitch() { return engine::Random::Range(0.78f, 1.11f); }

}  // namespace

AudioMananger& AudioMananger::GetAudioMananger() {
  if (!Instance) {
    Instance = Object::Create("AudioMananger")->Add<AudioMananger>();
    // At once, since the first sound may be that of a button that changes the scene.
    Instance->Owner().KeepAcrossScenes();
  }
  return *Instance;
}

void AudioMananger::Started() {
  // A manager other than the one in `Instance` removes its own object.
  if (Instance.Get() != this) Owner().Destroy();
}

void AudioMananger::SoundPlay(DBMusic type, float volume, const Ref<Object>& Parent, float pitch) {
  PlayOneShot(engine::NameOf(type), ResourceMananger::GetAudioClip(type), volume, Parent, pitch);
}

void AudioMananger::SoundPlay(const engine::Asset<engine::Sound>& clip, float volume,
                              const Ref<Object>& Parent, float pitch) {
  PlayOneShot(engine::NameOf(Gun::Instance().weaponType), clip, volume, Parent, pitch);
}

void AudioMananger::PlayOneShot(const std::string& name, const engine::Asset<engine::Sound>& clip,
                                float volume, const Ref<Object>& parent, float pitch) {
  // Looking up a new name adds it with a count of 0, so its first copy passes. With ten sounding,
  // the next is dropped, not queued.
  if (!clip || Save().AudioMute || AudioDictionary[name] >= MaxAudioCount) return;

  const Ref<SoundSource> source = NewSource(name, parent, clip, volume);
  source->pitch = pitch;
  source->maxDistance = kOneShotReach;
  if (pitch != 1) source->rollOff = engine::RollOff::Linear;
  source->Play();
  LastAudioSource = source;
  ++AudioDictionary[name];
  // Pitch alters the speed, so a 2-second clip at pitch 0.8 lasts 2.5 seconds. The pitch must be
  // above 0.
  Run(EndOneShot(name, source->Owner(), clip->Length() / pitch));
}

void AudioMananger::PalyerEmenySoundPlay(DBMusic type, float volume, const Ref<Object>& Parent) {
  if (!Save().AudioMute) SoundPlay(type, volume, Parent, EnemyPitch());
}

Ref<SoundSource> AudioMananger::PlayLoopAudio(DBMusic type, const Ref<Object>& Parent, float volume) {
  if (Save().AudioMute) return {};
  const engine::Asset<engine::Sound> clip = ResourceMananger::GetAudioClip(type);
  if (!clip) {
    engine::Log::Error(engine::NameOf(type) + "     暂无此音效");
    return {};
  }
  // Loops are left out of `AudioDictionary`, so they neither use up nor obey the limit on copies.
  Ref<SoundSource> source = NewSource(engine::NameOf(type), Parent, clip, volume);
  source->loop = true;
  source->maxDistance = kLoopReach;
  source->pitch = EnemyPitch();
  return source;
}

void AudioMananger::CutLoopAudio(DBMusic type, SoundSource& source) {
  source.sound = ResourceMananger::GetAudioClip(type);
  source.Owner().SetName(engine::NameOf(type));
}

void AudioMananger::BGMPlay(const std::string& bgmname) {
  BGMStop();
  // A name that does not parse becomes the value 0, which no member has, as they start at 700001.
  // The old music has stopped by then, so without a clip there is silence.
  const auto clip = ResourceMananger::GetAudioClip(engine::ParseEnum<DBMusic>(bgmname).value_or(DBMusic{}));
  if (!clip) return;
  // Muted music still plays, at volume 0, so that BGMSetVolume can bring it in partway through.
  BGMAudioSource = NewSource("LoopSound", {}, clip, Save().BGMMute ? 0 : kMusicVolume);
  BGMAudioSource->loop = true;
  BGMAudioSource->Play();
}

void AudioMananger::BGMStop() {
  if (BGMAudioSource) std::exchange(BGMAudioSource, {})->Owner().Destroy();
}

void AudioMananger::BGMSetVolume(float volume) {
  if (BGMAudioSource) BGMAudioSource->volume = volume;
}

Ref<SoundSource> AudioMananger::NewSource(const std::string& name, const Ref<Object>& parent,
                                          engine::Asset<engine::Sound> clip, float volume) {
  Ref<SoundSource> source = Object::Create(name, parent ? parent : Owner())->Add<SoundSource>();
  source->sound = std::move(clip);
  source->volume = volume;
  // Without a parent the source hangs below the manager, whose position means nothing, so it is
  // not placed in space.
  source->spatial = static_cast<bool>(parent);
  source->minDistance = kFullVolumeWithin;
  return source;
}

// The name and the object are taken by value because the routine outlives the call that starts it.
engine::Routine AudioMananger::EndOneShot(std::string name, Ref<Object> voice, float seconds) {
  // Sounds play on real time, so one that begins in slow motion or in a pause is not cut short.
  co_await engine::RealSeconds(seconds);
  // Lowered even if the voice went with its parent, or the lost copies would use up the name's ten
  // places for good.
  --AudioDictionary[name];
  if (voice) voice->Destroy();
}

}  // namespace game
