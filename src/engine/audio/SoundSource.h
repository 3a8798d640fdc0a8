#pragma once

#include "engine/audio/Sound.h"
#include "engine/audio/Voice.h"
#include "engine/core/NamedEnum.h"
#include "engine/scene/Component.h"

namespace engine {

NAMED_ENUM(RollOff, Inverse, Linear);

/// Plays one sound at a time, on real time, and falls silent when it is deactivated. The members are its
/// template fields and may be changed at any time; another `sound` ends the one that is playing.
class SoundSource final : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  /// From the start.
  void Play();
  void Stop();
  bool IsPlaying() const;

  Asset<Sound> sound;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playWhenEnabled = false;
  /// Heard from the object's place: at full volume within `minDistance`, and no fainter beyond `maxDistance`.
  bool spatial = false;
  float minDistance = 75;
  float maxDistance = 2000;
  RollOff rollOff = RollOff::Inverse;

 private:
  friend class Audio;

  void Enabled() override;
  void Disabled() override { Stop(); }

  /// The voice of the sound that is playing, brought in line with the fields and the object's place.
  Voice& Tune();
  float GainAt(float distance) const;
  void Advance(float seconds);

  Voice voice_;
};

}  // namespace engine
