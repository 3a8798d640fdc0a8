#pragma once

#include "game/data/LevelData.h"
#include "game/data/WaveAssetData.h"

namespace game {

/// Reads, builds and edits wave layouts.
struct Help {
  /// The shipped layout's file, as messages give it.
  static constexpr char kLayoutFile[] = "AssetsBundle/zombies.json";

  /// The shipped layout. Throws when it is missing or malformed.
  static Class::LevelData GetWaveDataJsonToObject();
  /// Builds a fresh layout from the tables and writes it to the authoring copy below the working directory.
  /// Throws when it cannot be built, or when that copy's folder does not exist, as outside an authoring
  /// project.
  static void WaveDataLoad();
  /// Fills in the enemy ids of hand-made waves from their kinds, and names their object after the wave.
  static void WaveSave(std::vector<Class::WaveData>& waves, engine::Object& object, int wave);
};

}  // namespace game
