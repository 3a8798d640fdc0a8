#pragma once

#include <map>
#include <string>

#include "engine/audio/SoundSource.h"
#include "engine/scene/Object.h"
#include "game/core/DBMusic.h"

namespace game {

/// Plays the game's sounds and its music, as the save's mute flags allow.
class AudioMananger final : public engine::Component {
 public:
  static AudioMananger& GetAudioMananger();

  /// Plays a clip once: at `Parent`, or unplaced without one. At most ten copies of a clip sound together.
  void SoundPlay(DBMusic type, float volume = 1, const engine::Ref<engine::Object>& Parent = {},
                 float pitch = 1);
  /// A clip of the gun in the hands; all of a gun's clips share one limit.
  void SoundPlay(const engine::Asset<engine::Sound>& clip, float volume = 1,
                 const engine::Ref<engine::Object>& Parent = {}, float pitch = 1);
  /// At a random pitch.
  void PalyerEmenySoundPlay(DBMusic type, float volume, const engine::Ref<engine::Object>& Parent);

  /// A looping source below `Parent`, for the caller to start and stop; empty while sounds are muted.
  engine::Ref<engine::SoundSource> PlayLoopAudio(DBMusic type, const engine::Ref<engine::Object>& Parent,
                                                 float volume);
  /// Gives a source another clip, without starting it.
  void CutLoopAudio(DBMusic type, engine::SoundSource& source);

  void BGMPlay(const std::string& bgmname);
  void BGMStop();
  void BGMSetVolume(float volume);

  engine::Ref<engine::SoundSource> BGMAudioSource;
  engine::Ref<engine::SoundSource> LastAudioSource;

 private:
  static constexpr int MaxAudioCount = 10;

  void Started() override;

  engine::Ref<engine::SoundSource> NewSource(const std::string& name,
                                             const engine::Ref<engine::Object>& parent,
                                             engine::Asset<engine::Sound> clip, float volume);
  void PlayOneShot(const std::string& name, const engine::Asset<engine::Sound>& clip, float volume,
                   const engine::Ref<engine::Object>& parent, float pitch);
  engine::Routine EndOneShot(std::string name, engine::Ref<engine::Object> voice, float seconds);

  static inline engine::Ref<AudioMananger> Instance;
  /// How many copies of each clip are sounding.
  std::map<std::string, int> AudioDictionary;
};

/// A clip, unplaced and at full volume.
inline void PlaySound(DBMusic type) { AudioMananger::GetAudioMananger().SoundPlay(type); }

}  // namespace game
