#pragma once

#include <functional>
#include <string>
#include <vector>

#include "forge/sound/Synth.h"

namespace forge::sound {

/// The game plays nearly everything at full volume, so these levels (see Sound::Loudness) are its mix.
namespace level {
/// For what is played on every frame, ten copies deep.
inline constexpr float kTick = -35;
inline constexpr float kFaint = -30;
inline constexpr float kSoft = -27;
inline constexpr float kModest = -23;
inline constexpr float kClear = -19.5;
inline constexpr float kLoud = -16.5;
inline constexpr float kHuge = -14;
/// Music, for each of its two channels. The lobby's has the menus' soft sounds to stay under.
inline constexpr float kLobbyMusic = -25;
inline constexpr float kBattleMusic = -21.5;
}  // namespace level

enum class Playback { kOnce, kLoop };

/// How to make one mono effect.
struct Recipe {
  /// Its resource path below "Audio/".
  std::string name;
  float level;
  std::function<Sound(Synth&)> make;
  Playback playback = Playback::kOnce;
};

using Recipes = std::vector<Recipe>;

Recipes AllRecipes();

Recipes BattleRecipes();
Recipes CreatureRecipes();
Recipes GunRecipes();
Recipes MenuRecipes();
Recipes WorldRecipes();

}  // namespace forge::sound
