#pragma once

#include "engine/audio/SoundSource.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "game/data/SaveData.h"

namespace game {

/// What the effects that count frames take a frame to last.
inline constexpr float kCountPerFrame = 0.02f;

/// For those effects: the frames of a pause do not count.
inline engine::Wait NextPlayedFrame() {
  return engine::Until([] { return engine::Time::Delta() > 0; });
}

/// Shows an effect and plays it; one that a model lacks is passed over.
inline void ShowAndPlay(const engine::Ref<engine::ParticleSystem>& effect) {
  if (!effect) return;
  engine::Show(effect);
  effect->Play();
}

inline void PlayAt(const engine::Ref<engine::ParticleSystem>& effect, engine::Vec3 position) {
  effect->Owner().SetPosition(position);
  ShowAndPlay(effect);
}

/// Plays the sound that an object carries, if any, unless sounds are muted.
inline void PlayOwnSound(const engine::Object& object) {
  if (const auto source = object.Get<engine::SoundSource>(); source && !Save().AudioMute) source->Play();
}

}  // namespace game
