#pragma once

#include "engine/animation/ClipEvent.h"
#include "engine/audio/SoundSource.h"

namespace game {

/// Plays the sounds that clips ask for. A clip event names one of the three methods as its handler, and the
/// sound's resource as its text.
class AudioEvent final : public engine::Component, public engine::ClipListener {
 public:
  /// On the object's own source.
  void PlaySound(const engine::Asset<engine::Sound>& clip);
  /// On its first child's source, at a random volume and pitch.
  void PlaySoundInChild(const engine::Asset<engine::Sound>& clip);
  /// On its first child's source, at full volume and true pitch.
  void PlaySound2(const engine::Asset<engine::Sound>& clip);

 private:
  void ClipEventReached(const engine::ClipEvent& event) override;

  void PlayInChild(const engine::Asset<engine::Sound>& clip, float volume, float pitch);
};

}  // namespace game
