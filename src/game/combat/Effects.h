#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Object.h"

namespace game {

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

}  // namespace game
